#include "game/ferrin/vantlock/Vantlock.h"

#include "game/debug/Debugger.h"
#include "game/ferrin/vantlock/Base64.h"
#include "game/ferrin/vantlock/MD5.h"
#include "game/ferrin/vantlock/TeaEncrypt.h"
#include "game/utils/EventRecorder.h"
#include "runtime/core/Date.h"
#include "runtime/core/Json.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "runtime/device/Settings.h"

namespace tillora::vantlock {
namespace {

using Code = VantlockReplayCode;

enum SubCmd { kPassword = 1, kSubmitCode = 2, kNewPicture = 3, kResolveName = 4, kCredential = 5 };

constexpr double kTimeout = 21000;
constexpr double kRefusalDelay = 10;
constexpr int kPasswordLength = 16;
constexpr size_t kKeyLength = 16;
constexpr int kWeekCodeFactor = 3;

bool checkUIN(std::string_view account) {
  return !account.empty() && std::ranges::all_of(account, [](unsigned char c) {
    return (c < 0x80 && std::isalnum(c)) || c == '.' || c == '-' || c == '_' || c == '@';
  });
}

bool isAccountNumber(std::string_view account) {
  return !account.empty() && account.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string myParseInt(const std::string& account) { return isAccountNumber(account) ? account : "0"; }

// The account number as eight bytes, most significant first.
Bytes Switch2(std::string_view account) {
  uint64_t number = 0;
  for (const char digit : account) number = number * 10 + (digit - '0');
  ByteArray bytes;
  bytes.writeInt64(number);
  return bytes.bytes();
}

// Weeks begin on Sunday, and week 0 holds 1 January.
std::string transWeek() {
  constexpr double kDay = 24 * 60 * 60 * 1000;
  const Date today = Date::now();
  const double newYear = Date{today.year}.timeUtc();
  const int days = toInt((Date{today.year, today.month, today.day}.timeUtc() - newYear) / kDay);
  return std::to_string((today.year * 100 + (days + Date::atUtc(newYear).weekday) / 7) * kWeekCodeFactor);
}

Value entry(const char* tag, std::initializer_list<Value::Entry> fields) {
  return Value::map({{tag, Value::map(fields)}});
}

Value pictureKindEntry() {
  return entry("0x107", {{"PicType", "1"}, {"CapType", "1"}, {"PicSize", "20"}, {"PicRetType", "1"}});
}

Value wishesEntry() {
  return entry("0x116", {{"Ver", "5"}, {"MiscBitmap", "2"}, {"GetSig", "65535"}, {"AppidList", Value::list()}});
}

Value pictureControlEntry() { return entry("0x11b", {{"cCapPicCtrl", Vantlock::CapPicCtrl}}); }

Value findTLVValue(const Value& reply, std::string_view tag, std::string_view field) {
  for (const Value& candidate : reply["TLV"].values()) {
    if (!candidate[tag][field].isNone()) return candidate[tag][field];
  }
  return {};
}

std::string required(const Value& field) {
  if (field.isNone()) throw FormatError("the reply lacks a field");
  return field.toText();
}

Bytes deciphered(const Value& field, const Bytes& key) {
  return TeaEncrypt::decrypt(Base64::decode(required(field)), key);
}

}  // namespace

Vantlock::Vantlock(std::string appid, std::string sub_appid)
    : appid_(appid.empty() ? setting("account.app_id") : std::move(appid)),
      subAppid_(std::move(sub_appid)),
      key_(Base64::key()) {}

void Vantlock::getIpSig(std::string uin, std::string pwd) {
  skey_ = cpToken_ = nickName_ = "";
  account_ = std::move(uin);
  if (!checkUIN(account_)) return refuseAccountText(Code::ERROR_INPUT);
  password_ = std::move(pwd);
  state_ = State::getIpSig;
  post(Value::map({{"Uin", "0"}, {"Appid", appid_}}), HttpLoader::Kind::IP_SIG);
}

void Vantlock::getLogin() {
  if (!isAccountNumber(account_)) return getNameToUin(account_);
  state_ = State::getLogin;
  password_ = utf16Substr(password_, 0, kPasswordLength);
  stKey_ = MD5::hash(password_);
  const Bytes GTKEY_TGTGT = MD5::hash(stKey_ + Switch2(account_));
  const Value block = entry("0x106", {{"A1", Base64::encode(TeaEncrypt::encrypt(passwordBlock(), GTKEY_TGTGT))}});
  postLogin(account_, kPassword, {block, wishesEntry(), appEntry(), pictureKindEntry(), pictureControlEntry()});
}

void Vantlock::getNameToUin(const std::string& name) {
  if (!checkUIN(name)) return refuseAccountText(Code::ERROR_USERNAME);
  state_ = State::getNameToUin;
  postLogin("0", kResolveName,
            {appEntry(), entry("0x112", {{"Name", name}}), pictureKindEntry(),
             entry("0x108", {{"Ksid", setting("account.ksid")}}), entry("0x109", {{"IMEI", "cmd4_tlv109_Value"}}),
             pictureControlEntry()});
}

void Vantlock::getA2Login(const std::string& uin) {
  const auto account = getUserLoginInfoByUin(uin.empty() ? account_ : uin);
  if (!account || account->session_a2.empty()) return askForPassword();
  account_ = account->uin;
  state_ = State::getA2Login;
  postLogin(account_, kCredential, {appEntry(), entry("0x10a", {{"A2", account->session_a2}}), wishesEntry()});
}

void Vantlock::getPicCode() {
  postLogin(myParseInt(account_), kNewPicture, {entry("0x104", {{"SigSession", sigSession_}})});
}

void Vantlock::submitPicCode(const std::string& str) {
  const std::string encryptKey = Base64::encode(std::to_string(randomInt(1000, 9998)));
  postLogin(myParseInt(account_), kSubmitCode,
            {entry("0x104", {{"SigSession", sigSession_}}),
             entry("0x2", {{"PicSigVer", "2"}, {"Code", str}, {"EncryptKey", encryptKey}})});
}

std::string Vantlock::g_tk() const {
  uint32_t hash = 5381;
  for (const char16_t unit : toUtf16(skey_)) hash = hash * 33 + unit;
  return std::to_string(hash & 0x7fffffff);
}

Value Vantlock::appEntry() const {
  return entry("0x100", {{"DBBufVer", "11"},
                         {"SSOVer", "22"},
                         {"AppID", appid_},
                         {"SubAppID", subAppid_},
                         {"AppClientVer", "45"},
                         {"GetSig", "65535"}});
}

Bytes Vantlock::passwordBlock() const {
  ByteArray block;
  block.writeInt16(1);
  for (const uint32_t field : {41u, 848u, toUint(parseNumber(appid_)), 1u}) block.writeInt32(field);
  block.writeBytes(Switch2(account_));
  block.writeInt32(time_);
  block.writeInt32(toUint(parseNumber(setting("account.password_block_value"))));
  block.writeInt8(1);
  block.writeBytes(stKey_ + stKey_);
  block.writeInt16(0);
  return block.bytes();
}

void Vantlock::postLogin(const std::string& uin, int subCmd, Value::List entries) {
  const Value request = Value::map({{"Uin", uin}, {"SubCmd", std::to_string(subCmd)}});
  if (subCmd != kNewPicture) request.set("IpSig", ipSig_);
  post(request.set("TLV", Value::list(std::move(entries))), HttpLoader::Kind::LOGIN);
}

void Vantlock::post(const Value& request, HttpLoader::Kind kind) {
  endRequest();
  watch_ = setTimeout(this, kTimeout, [this] { failRequest(Code::ERROR_TIME_OUT, "网络通信超时"); });
  sentAt_ = loop().now();
  request_ = make<HttpLoader>();
  request_->addEventListener(Event::COMPLETE, this, &Vantlock::onReply);
  request_->addEventListener(HttpLoader::HTTP_RESPONSE_STATUS, this, &Vantlock::onStatus);
  request_->addEventListener(HttpLoader::IO_ERROR, this,
                             [this] { failRequest(Code::ERROR_IOERROR, "网络通信失败。"); });
  request_->post(Base64::encode(key_ + TeaEncrypt::encrypt(toJson(request), key_)), kind);
}

// Nothing more is heard of the request, though it stays at hand for its URL.
void Vantlock::endRequest() {
  clearTimer(watch_);
  if (request_) request_->removeEventListeners(this);
}

void Vantlock::onStatus(Event& event) {
  if (event.data.toInt() <= 300) return;
  request_->close();
  failRequest(Code::ERROR_STATE, event.data.toText());
}

void Vantlock::onReply(Event& event) {
  endRequest();
  Debugger::log(loop().now() - sentAt_, LogType::NETWORK);
  const bool isIpSig = state_ == State::getIpSig;
  EventRecorder::setReportFlag(isIpSig ? EventRecorder::LOGIN_VANTLOCK_GETIPSIG : EventRecorder::LOGIN_VANTLOCK_UNIFY);
  try {
    const auto reply = parseJson(deciphered(trim(event.data.toText()), key_));
    if (!reply || !reply->isMap()) throw FormatError("the reply is no JSON object");
    isIpSig ? takeIpSig(*reply) : takeLoginReply(*reply);
  } catch (const FormatError&) {
    failRequest(Code::ERROR_IOERROR, "网络通信失败。");
  }
}

void Vantlock::takeIpSig(const Value& reply) {
  ipSig_ = required(reply["IpSig"]);
  time_ = toUint(parseNumber(required(reply["Time"])));
  dispatch(VantlockEvent::GET_IP_SIG);
}

void Vantlock::takeLoginReply(const Value& reply) {
  if (reply["ReplyCode"].isNone()) return getIpSig(account_, password_);
  const int code = reply["ReplyCode"].toInt();
  if (code == Code::LOGIN_SUCCESS && state_ == State::getNameToUin) {
    account_ = required(reply["TLV"][1]["0x113"]["Uin"]);
    if (!isAccountNumber(account_)) throw FormatError("the name led to no number");
    return getLogin();
  }
  if (code == Code::LOGIN_SUCCESS && !takeSuccess(reply)) return askForPassword();
  if (code == Code::ERROR_PICCODE) {
    sigSession_ = required(reply["TLV"][0]["0x104"]["SigSession"]);
    picData_ = Base64::decode(required(reply["TLV"][1]["0x105"]["PicData"]));
  }
  dispatchEvent(VantlockEvent(code, base64Decode(findTLVValue(reply, "0xa", "Error").textOr()).value_or("")));
}

// Nothing is stored until the whole reply has been read. False when a credential sign-in finds no stored key.
bool Vantlock::takeSuccess(const Value& reply) {
  nickName_ = Base64::decode(required(findTLVValue(reply, "0x11a", "Nick")));
  skey_ = cpToken_ = "";
  account_ = required(reply["Uin"]);

  const auto account = make<UserLoginInfo>(account_);
  if (state_ == State::getLogin) {
    account->session_a2 = Base64::encode(deciphered(reply["TLV"][1]["0x10a"]["A2"], stKey_));
  } else {
    const auto stored = getUserLoginInfoByUin(account_);
    if (!stored || stored->st_key.empty()) return false;
    stKey_ = stored->st_key;
    account->session_a2 = stored->session_a2;
    renewCredential(*account, reply);
  }

  std::u16string SKEY;
  for (const uint8_t byte : deciphered(findTLVValue(reply, "0x120", "SKey"), stKey_)) SKEY += byte;
  account->st_key = deciphered(findTLVValue(reply, "0x10d", "GTKey_TGT"), stKey_).substr(0, kKeyLength);
  if (account->st_key.size() < kKeyLength) throw FormatError("the next key is too short");

  stKey_ = account->st_key;
  skey_ = toUtf8(SKEY);
  cpToken_ = account_ + skey_ + transWeek();
  defaultUin_ = account_;
  so().set("defaultUIN", account_);
  pushLoginInfo(account);
  return true;
}

void Vantlock::renewCredential(UserLoginInfo& account, const Value& reply) const {
  try {
    account.session_a2 = Base64::encode(deciphered(findTLVValue(reply, "0x10a", "A2"), stKey_));
  } catch (const FormatError&) {
    Debugger::log("Vantlock is Err", "缓存里的st_key解码出错!", LogType::ERROR);
  }
}

void Vantlock::failRequest(int code, std::string message) {
  endRequest();
  dispatchEvent(VantlockEvent(code, std::move(message), VantlockEvent::LOGIN_RESULT, request_->reqURL()));
}

void Vantlock::refuseAccountText(int code) {
  setTimeout(this, kRefusalDelay, [this, code] { dispatchEvent(VantlockEvent(code, "用户名不存在。")); });
}

void Vantlock::askForPassword() { dispatchEvent(VantlockEvent(Code::A2_LOGIN_ERROR, "请重新输入密码!")); }

}  // namespace tillora::vantlock
