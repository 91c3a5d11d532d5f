/*
 * Renders a score into samples and packs samples as MP3. Each voice is parsed token by token and
 * its notes are added into one shared sample buffer, which grows as needed. Echo, loop wrapping
 * and loudness are then applied to the whole mix, in that order. Bad notes, numbers and lengths
 * are thrown as std::invalid_argument and reported at the line of their voice.
 */
#include "tools/artpack/Sound.h"

#include <lame/lame.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace tillora::artpack {
namespace {

constexpr double kTau = 2 * std::numbers::pi;
constexpr double kEffectLoudness = 0.16, kMusicLoudness = 0.12, kMaxPeak = 0.8;
constexpr double kMaxSeconds = 300;

struct Partial {
  double ratio = 0, level = 0;
};

// Unused partials stay zero and must come last, because playing stops at the first ratio of zero.
// An instrument without partials sounds by its noise alone.
struct Instrument {
  std::string_view name;
  double attack;   // seconds
  double decay;    // per second; higher partials die sooner
  double release;  // seconds that the note rings on after its length
  double vibrato;  // as a share of the pitch
  double noise;    // level of noise filtered around the pitch
  std::array<Partial, 5> partials;
};

constexpr Instrument kInstruments[] = {
    {"marimba", 0.003, 7, 0.25, 0, 0, {{{1, 1}, {4, 0.25}, {9.2, 0.05}}}},
    {"bell", 0.002, 3.5, 0.6, 0, 0, {{{1, 1}, {2, 0.3}, {3.01, 0.15}, {5.4, 0.06}}}},
    {"pluck", 0.004, 3.2, 0.2, 0, 0, {{{1, 1}, {2, 0.5}, {3, 0.28}, {4, 0.14}, {5, 0.07}}}},
    {"flute", 0.04, 0.5, 0.12, 0.005, 0.04, {{{1, 1}, {2, 0.22}, {3, 0.08}}}},
    {"pad", 0.35, 0.2, 0.6, 0.002, 0, {{{1, 1}, {1.004, 0.6}, {2, 0.2}, {3, 0.05}}}},
    {"bass", 0.008, 2.2, 0.08, 0, 0, {{{1, 1}, {2, 0.4}, {3, 0.12}}}},
    {"whistle", 0.01, 2, 0.03, 0.01, 0, {{{1, 1}, {2, 0.04}}}},
    {"drop", 0.002, 16, 0.05, 0, 0, {{{1, 1}}}},
    {"reed", 0.012, 3, 0.04, 0.01, 0.25, {{{1, 0.7}, {2, 1}, {3, 0.8}, {4, 0.45}, {5, 0.25}}}},
    {"thud", 0.002, 22, 0.08, 0, 0.5, {{{1, 1}, {1.6, 0.3}}}},
    {"shaker", 0.004, 30, 0.04, 0, 1, {}},
    {"wind", 0.07, 2.5, 0.15, 0, 1, {}},
};

// "C4", "F#5" or "Bb3", in hertz.
double pitchOf(const std::string& name) {
  // The index of a letter is its semitone above C, and the dots stand for the black keys. A is at
  // 9, so "A4" gives exactly 440. "Bb3" is 11 - 1 - 9 = 1 semitone above A3, about 233.1 hertz.
  constexpr std::string_view kScale = "C.D.EF.G.A.B";
  std::size_t step = name.size() < 2 || name[0] == '.' ? kScale.npos : kScale.find(name[0]);
  if (step == kScale.npos) throw std::invalid_argument("\"" + name + "\" is not a note");
  int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
  double octave = toNumber(name.substr(accidental ? 2 : 1));
  return 440 * std::exp2(octave - 4 + (static_cast<int>(step) + accidental - 9) / 12.);
}

std::size_t samplesIn(double seconds) {
  // Written as a negated test so that NaN is refused too, before it could reach the cast.
  if (!(seconds >= 0 && seconds <= kMaxSeconds)) throw std::invalid_argument("a length is out of range");
  return static_cast<std::size_t>(seconds * kSampleRate);
}

class Track {
 public:
  std::vector<float> samples;

  // Plays a voice from the start, and returns its length in seconds.
  double play(const Node& voice, double secondsPerBeat) {
    voice.allowOnly("instrument gain step repeat");
    auto instrument = std::ranges::find(kInstruments, voice.required("instrument"), &Instrument::name);
    if (instrument == std::end(kInstruments)) voice.fail("unknown instrument " + voice.get("instrument"));
    const double step = voice.number("step", 1) * secondsPerBeat, gain = voice.number("gain", 1);
    double time = 0;
    for (int pass = 0; pass < voice.number("repeat", 1); ++pass) {
      // A bar sign only separates tokens. "C4+E4:2" is a chord of two steps, and "-:2" leaves no
      // notes after the inner split, so it is a rest of two steps.
      for (const std::string& token : split(voice.content(), " \n|")) {
        std::size_t colon = token.find(':');
        double length = step * (colon == token.npos ? 1 : toNumber(token.substr(colon + 1)));
        for (const std::string& note : split(token.substr(0, colon), "+-")) {
          std::size_t glide = note.find('>');
          // Without a glide the position is npos, and npos + 1 wraps to 0, so both substrings are
          // the whole note and the pitch stays constant.
          playNote(*instrument, time, length, pitchOf(note.substr(0, glide)), pitchOf(note.substr(glide + 1)), gain);
        }
        time += length;
      }
    }
    return time;
  }

 private:
  void playNote(const Instrument& instrument, double start, double length, double from, double to, double gain) {
    const std::size_t first = samplesIn(start), count = samplesIn(length + instrument.release);
    samples.resize(std::max(samples.size(), first + count));
    auto partials = instrument.partials;
    std::array<double, partials.size()> fades{};
    for (std::size_t p = 0; p < partials.size(); ++p) {
      // The factor for one sample. A marimba's partial of ratio 4 decays at 7 * 2 = 14 per second,
      // twice as fast as its fundamental.
      fades[p] = std::exp(-instrument.decay * std::sqrt(partials[p].ratio) / kSampleRate);
    }
    const double noiseFade = std::exp(-instrument.decay / kSampleRate);
    double phase = 0, noise = instrument.noise, low = 0, band = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const double time = 1. * i / kSampleRate;
      double pitch = std::lerp(from, to, std::min(1., time / length));
      if (instrument.vibrato > 0) pitch *= 1 + instrument.vibrato * std::sin(kTau * 5.2 * time);
      const double turn = kTau * pitch / kSampleRate;
      // The phase is summed up sample by sample, so a glide or vibrato changes the pitch without a
      // jump in the wave.
      phase += turn;
      double value = 0;
      for (std::size_t p = 0; p < partials.size() && partials[p].ratio > 0; ++p) {
        // Partials at or above half the sample rate are left out, as they would fold back to false
        // lower pitches. Their level fades on all the same.
        if (turn * partials[p].ratio < std::numbers::pi)
          value += partials[p].level * std::sin(phase * partials[p].ratio);
        partials[p].level *= fades[p];
      }
      if (noise > 0) {
        // A band-pass filter tuned to the pitch, capped at one radian per sample, about 7 kHz. A
        // low tuning lets less noise through, which the division by its square root makes up for.
        const double tuning = std::min(turn, 1.), white = 2. * random_() / random_.max() - 1;
        low += tuning * band;
        band += tuning * (white - low - 0.7 * band);
        value += band * noise / std::sqrt(tuning);
        noise *= noiseFade;
      }
      // Stays 1 until the written length is over, then falls to 0 across the release. It is
      // squared below, so halfway through the release a quarter of the level is left.
      const double ending = std::min(1., 1 - (time - length) / instrument.release);
      samples[first + i] += static_cast<float>(value * gain * std::min(1., time / instrument.attack) * ending * ending);
    }
  }

  std::minstd_rand random_;
};

void addEcho(std::vector<float>& samples, float level) {
  // Echoes are taken from this copy, so they do not echo each other. A level of 0.5 gives repeats
  // at about 0.5, 0.33, 0.21 and 0.14.
  const std::vector<float> dry = samples;
  for (double delay : {0.083, 0.149, 0.233, 0.347}) {
    const std::size_t offset = samplesIn(delay);
    samples.resize(dry.size() + offset);
    for (std::size_t i = 0; i < dry.size(); ++i) samples[i + offset] += dry[i] * level;
    level *= 0.65f;
  }
}

// What rings past the end of a loop sounds over its start.
void wrapAround(std::vector<float>& samples, std::size_t length) {
  for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  // Also pads with silence when the score ends in rests and the samples stop short of the length.
  samples.resize(length);
}

// Loudness is that of the loudest tenth of a second.
void normalize(std::vector<float>& samples, double target) {
  const std::size_t window = samplesIn(0.1);
  double energy = 0, loudest = 0, peak = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // A running sum over the last 4410 samples: the new square comes in and the one leaving the
    // window goes out.
    energy += samples[i] * samples[i] - (i >= window ? samples[i - window] * samples[i - window] : 0);
    loudest = std::max(loudest, energy);
    peak = std::max<double>(peak, std::abs(samples[i]));
  }
  // The smaller gain wins, so a sound with sharp peaks stays below the target loudness. The mix
  // must not be silent, or both divisions would be by zero.
  const double gain = std::min(target / std::sqrt(loudest / window), kMaxPeak / peak);
  for (float& sample : samples) sample *= static_cast<float>(gain);
}

}  // namespace

std::vector<float> synthesize(const Node& sound) {
  sound.allowOnly("path tempo loop echo gain");
  Track track;
  std::size_t length = 0;
  for (const Node& voice : sound.children) {
    if (voice.tag != "voice") voice.fail("a sound holds only <voice>");
    try {
      // The length is that of the longest voice as written, without the release, so a loop keeps
      // its beat.
      length = std::max(length, samplesIn(track.play(voice, 60 / sound.number("tempo", 600))));
    } catch (const std::invalid_argument& error) {
      voice.fail(error.what());
    }
  }
  if (length == 0 || std::ranges::all_of(track.samples, std::logical_not())) sound.fail("the sound is silent");
  // The echo comes before the wrapping so that its tail also lands on the start of the loop.
  if (sound.has("echo")) addEcho(track.samples, static_cast<float>(sound.number("echo")));
  if (sound.flag("loop")) wrapAround(track.samples, length);
  normalize(track.samples, (sound.flag("loop") ? kMusicLoudness : kEffectLoudness) * sound.number("gain", 1));
  return std::move(track.samples);
}

Bytes encodeMp3(const std::vector<float>& samples) {
  // The deleter closes the encoder on each way out, including the throws below.
  std::shared_ptr<lame_global_flags> lame(lame_init(), lame_close);
  lame_set_in_samplerate(lame.get(), kSampleRate);
  lame_set_out_samplerate(lame.get(), kSampleRate);
  lame_set_num_channels(lame.get(), 1);
  lame_set_brate(lame.get(), 80);
  lame_set_quality(lame.get(), 7);
  lame_set_bWriteVbrTag(lame.get(), 0);
  if (lame_init_params(lame.get()) < 0) throw std::runtime_error("cannot set up the MP3 encoder");
  Bytes mp3(samples.size() * 5 / 4 + 2 * 7200);  // LAME's own worst case, for the samples and for the flush
  const int room = static_cast<int>(mp3.size());
  int size = lame_encode_buffer_ieee_float(lame.get(), samples.data(), samples.data(), static_cast<int>(samples.size()),
                                           mp3.data(), room);
  // A failed encode passes its negative code on as the tail, so one test covers both calls and the
  // flush never gets a negative offset.
  int tail = size < 0 ? size : lame_encode_flush(lame.get(), mp3.data() + size, room - size);
  if (tail < 0) throw std::runtime_error("cannot encode a sound as MP3");
  mp3.resize(size + tail);
  return mp3;
}

}  // namespace tillora::artpack
