// Events, timers, geometry, dates, bytes and XML for scripts.
#include "runtime/core/Codecs.h"
#include "runtime/core/Date.h"
#include "runtime/core/Geometry.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "runtime/core/Timer.h"
#include "runtime/core/Xml.h"
#include "runtime/reflect/Attachments.h"
#include "runtime/reflect/Binding.h"

namespace tillora::reflect {
namespace {

using Text = const std::string&;

// ---- Events and timers.

const Binding kEvent(type<Event>("runtime.core.Event"),
                     {
                         constructor([](Text type, bool bubbles) { return Event(type, nullptr, bubbles); }),
                         BIND_CONSTANT(Event, ADDED),
                         BIND_CONSTANT(Event, ADDED_TO_STAGE),
                         BIND_CONSTANT(Event, CHANGE),
                         BIND_CONSTANT(Event, CLOSE),
                         BIND_CONSTANT(Event, COMPLETE),
                         BIND_CONSTANT(Event, ENTER_FRAME),
                         BIND_CONSTANT(Event, ERROR),
                         BIND_CONSTANT(Event, REMOVED),
                         BIND_CONSTANT(Event, REMOVED_FROM_STAGE),
                         readOnlyField("type", &Event::type),
                         readOnlyField("bubbles", &Event::bubbles),
                         BIND_FIELD(Event, data),
                         BIND_GETTER(Event, target),
                         BIND_GETTER(Event, currentTarget),
                         BIND_METHOD(Event, stopPropagation),
                         BIND_METHOD(Event, stopImmediatePropagation),
                         BIND_METHOD(Event, preventDefault),
                         BIND_METHOD(Event, isDefaultPrevented),
                     });

// Handlers are script values, so adding and removing them goes through listen() and
// stopListening(). The useCapture argument keeps its place in the script's call, but is not passed
// on.
const Binding kEventDispatcher(
    type<EventDispatcher>("runtime.core.EventDispatcher"),
    {
        constructs<EventDispatcher>(),
        method("addEventListener", [](EventDispatcher& source, Text type, const Value& handler, bool /*useCapture*/,
                                      int priority) { listen(source, type, handler, priority); }),
        method("removeEventListener", &stopListening),
        method("dispatchEvent", [](EventDispatcher& source, Event& event) { return source.dispatchEvent(event); }),
        BIND_METHOD(EventDispatcher, hasEventListener),
    });

// Scripts get timers from here and from startTimer(), and both pass timerOwner() as the owner.
Ref<Timer> newTimer(double delay, int repeatCount) { return make<Timer>(timerOwner(), delay, repeatCount); }

const Binding kTimer(type<Timer, EventDispatcher>("runtime.core.Timer"),
                     {
                         constructor(&newTimer),
                         BIND_CONSTANT(Timer, TIMER),
                         BIND_CONSTANT(Timer, TIMER_COMPLETE),
                         property("delay", &Timer::delay, &Timer::setDelay),
                         property("repeatCount", &Timer::repeatCount, &Timer::setRepeatCount),
                         BIND_GETTER(Timer, currentCount),
                         BIND_GETTER(Timer, running),
                         BIND_METHOD(Timer, start),
                         BIND_METHOD(Timer, stop),
                         BIND_METHOD(Timer, reset),
                     });

// The repeat count is the only difference between the two script functions: setTimeout is bound
// with 1 and setInterval with 0. The script receives the Timer itself rather than a number, and
// that is what stopTimer() expects back.
template <int kRepeatCount>
Ref<Timer> startTimer(const Value& function, double delay, Rest arguments) {
  // Both are captured by copy, because the ticks come after startTimer() has returned and its
  // parameters are gone. What the function returns is dropped.
  const auto tick = [function, arguments] { function.call(arguments); };
  return setInterval(timerOwner(), delay, tick, kRepeatCount);
}

void stopTimer(const Value& timer) {
  // A value that holds no Timer gives an empty Ref, so clearing undefined or null does nothing.
  if (const auto running = timer.as<Timer>()) running->stop();
}

// Both clear functions are the same stopTimer(), so either one stops a timer from setTimeout, from
// setInterval or from the Timer constructor.
const Binding kFunctions({
    function("runtime.core.setTimeout", &startTimer<1>),
    function("runtime.core.setInterval", &startTimer<0>),
    function("runtime.core.clearTimeout", &stopTimer),
    function("runtime.core.clearInterval", &stopTimer),
    function("runtime.core.getTimer", [] { return std::floor(loop().now()); }),
    function("runtime.core.md5", &md5Hex),
});

// ---- Geometry, dates and bytes.

const Binding kPoint(type<Point>("runtime.core.Point"),
                     {
                         constructs<Point, double, double>(),
                         function("distance", [](Point a, Point b) { return (a - b).length(); }),
                         BIND_FIELD(Point, x),
                         BIND_FIELD(Point, y),
                         BIND_GETTER(Point, length),
                         method("add", [](Point a, Point b) { return a + b; }),
                         method("subtract", [](Point a, Point b) { return a - b; }),
                         method("equals", [](Point a, Point b) { return a == b; }),
                         method("clone", [](Point point) { return point; }),
                         method("toString",
                                [](Point point) { return "(x=" + toText(point.x) + ", y=" + toText(point.y) + ")"; }),
                     });

// clone takes its Rect by value, so handing the parameter back is already the copy. contains takes
// two numbers from the script and builds the Point that Rect::contains() is given.
const Binding kRect(type<Rect>("runtime.core.Rect"),
                    {
                        constructs<Rect, double, double, double, double>(),
                        BIND_FIELD(Rect, x),
                        BIND_FIELD(Rect, y),
                        BIND_FIELD(Rect, width),
                        BIND_FIELD(Rect, height),
                        BIND_GETTER(Rect, right),
                        BIND_GETTER(Rect, bottom),
                        BIND_GETTER(Rect, topLeft),
                        BIND_METHOD(Rect, isEmpty),
                        BIND_METHOD(Rect, intersects),
                        BIND_METHOD(Rect, intersection),
                        method("contains", [](Rect area, double x, double y) { return area.contains(Point(x, y)); }),
                        method("clone", [](Rect area) { return area; }),
                    });

// Now; a time or its text; or a year, a month from 0, a day and so on.
Date newDate(Rest fields) {
  if (fields.empty()) return Date::now();
  // A single argument is a point in time and not a year: a text goes through Date::parse(),
  // anything else is read as a number.
  if (fields.size() == 1) return Date::at(fields[0].isText() ? Date::parse(fields[0].toText()) : numberOf(fields[0]));
  // Each field is held within a million either way, so that adding 1 to the month cannot overflow
  // and the date arithmetic gets bounded input. A day of 5000000 is taken as 1000000.
  constexpr int kFarthest = 1'000'000;
  // Reads field i, or gives `absent` when the script passed fewer. The default is 0, but the day
  // needs 1, as days count from 1.
  const auto at = [&](size_t i, int absent = 0) {
    return i < fields.size() ? std::clamp(fields[i].toInt(), -kFarthest, kFarthest) : absent;
  };
  // Scripts count months from 0 and Date from 1, hence the + 1. The arguments (2024, 1) become
  // year 2024, month 2, day 1 and zeros for the rest. Going through time() and Date::at() builds
  // the result the same way as for a single argument.
  return Date::at(Date{at(0), at(1) + 1, at(2, 1), at(3), at(4), at(5), at(6)}.time());
}

// Replaces the whole date, so that its fields keep matching the new time.
void setTime(Date& date, double time) { date = Date::at(time); }
// Undoes the + 1 of newDate(): January is 1 in Date and 0 for scripts.
int monthFromZero(Date date) { return date.month - 1; }

// Only the time can be written, through the property or setTime(). The calendar fields are
// read-only, so a script cannot set one that disagrees with the others.
const Binding kDate(type<Date>("Date"), {
                                            constructor(&newDate),
                                            BIND_FUNCTION(Date, parse),
                                            property("time", &Date::time, &setTime),
                                            readOnlyField("fullYear", &Date::year),
                                            property("month", &monthFromZero),
                                            readOnlyField("date", &Date::day),
                                            readOnlyField("day", &Date::weekday),
                                            readOnlyField("hours", &Date::hours),
                                            readOnlyField("minutes", &Date::minutes),
                                            readOnlyField("seconds", &Date::seconds),
                                            method("valueOf", &Date::time),
                                            method("getTime", &Date::time),
                                            method("setTime", &setTime),
                                            method("getFullYear", [](Date date) { return date.year; }),
                                            method("getMonth", &monthFromZero),
                                            method("getDate", [](Date date) { return date.day; }),
                                            method("getDay", [](Date date) { return date.weekday; }),
                                            method("getHours", [](Date date) { return date.hours; }),
                                            method("getMinutes", [](Date date) { return date.minutes; }),
                                            method("getSeconds", [](Date date) { return date.seconds; }),
                                        });

// The content of a loaded file of no other kind.
const Binding kBytes(type<Bytes>("runtime.core.Bytes"),
                     {
                         property("length", [](Boxed<Bytes>& bytes) { return bytes.content.size(); }),
                         method("toString", [](Boxed<Bytes>& bytes) { return bytes.content; }),
                         method("uncompress",
                                [](Boxed<Bytes>& bytes) {
                                  // Changes the script's object in place. When uncompress() gives
                                  // no result, the content stays as it was and no error is raised
                                  // here.
                                  bytes.content = uncompress(bytes.content).value_or(bytes.content);
                                }),
                     });

// ---- XML. An element's children are its properties, and "@name" an attribute. A list answers for all its elements.

struct XmlList {
  // The matches at the moment of the query, in the order found. Elements added to the tree later
  // do not appear, but changes to those listed do, since the handles share their document.
  std::vector<Xml> elements;
};

// Brings both kinds of script value to one form, so that the functions below need a single loop. A
// list gives its elements, and an element gives itself.
std::vector<Xml> elementsOf(const Value& xml) {
  if (const XmlList* list = peek<XmlList>(xml)) return list->elements;
  const Xml& element = require<Xml>(xml);
  // An empty handle counts as no element at all, so its length is 0 and the loops over it do
  // nothing.
  return element ? std::vector{element} : std::vector<Xml>();
}

// Runs one query, children or descendants, on each element and strings the results together in
// order. Duplicates stay: if a list holds both an element and its child, descendants finds what
// lies below the child twice.
template <std::vector<Xml> (Xml::*kQuery)(std::string_view) const>
XmlList gather(const Value& xml, Text name) {
  XmlList found;
  for (const Xml& element : elementsOf(xml)) {
    // The script's "*" turns into the empty name, which the queries of Xml take as every element.
    for (const Xml& match : (element.*kQuery)(name == "*" ? "" : name)) found.elements.push_back(match);
  }
  return found;
}

// The values are joined with nothing between them: elements with id "a" and "b" give "ab". An
// absent attribute adds nothing, so the result does not tell it from an empty one; hasXml() does.
std::string attribute(const Value& xml, Text name) {
  std::string text;
  for (const Xml& element : elementsOf(xml)) text += element.attribute(name);
  return text;
}

// Always gives markup, even for an element that holds only text, with a line break between
// elements. xmlText() is the one that leaves the tags out.
std::string xmlString(const Value& xml) {
  std::vector<std::string> pieces;
  for (const Xml& element : elementsOf(xml)) pieces.push_back(element.toXmlString());
  return join(pieces, "\n");
}

// A single element without children reads as its text.
std::string xmlText(const Value& xml) {
  const auto elements = elementsOf(xml);
  // <a>hi</a> gives "hi", while <a><b/></a> gives its markup, as do two elements of plain text.
  // children() sees elements only, so text or CDATA inside does not count as a child.
  return elements.size() == 1 && elements[0].children().empty() ? elements[0].text() : xmlString(xml);
}

// Decides what a property name means. "@id" is an attribute, "0" a position, and any other name,
// such as "item", gives the child elements so named, as a list that may be empty but is never
// undefined.
Value lookUpXml(const Value& xml, Text name) {
  if (name.starts_with('@')) return attribute(xml, name.substr(1));
  // The empty name needs its own test, because find_first_not_of() answers npos for it just as for
  // a name of digits, and it would be taken for a position.
  if (name.empty() || name.find_first_not_of("0123456789") != name.npos)
    return toValue(gather<&Xml::children>(xml, name));
  // A single element is a list of one here, so "0" gives the element itself. A position past the
  // end gives undefined.
  return toValue(elementsOf(xml))[name];
}

bool hasXml(const Value& xml, Text name) {
  // One element that has it is enough. For a child, the empty handle that child() gives when
  // nothing matches converts to false.
  return std::ranges::any_of(elementsOf(xml), [&](const Xml& element) {
    return name.starts_with('@') ? element.hasAttribute(name.substr(1)) : static_cast<bool>(element.child(name));
  });
}

// Setting "price" to "2" on <item><price>1</price></item> changes the text of the first price
// element. Without such a child, one is appended first. This is bound for single elements only,
// not for lists.
bool assignXml(Xml& element, Text name, Text text) {
  // Changes to an empty handle do nothing, so without this check the assignment would be lost
  // without notice.
  if (!element) throw Error("TypeError: the XML is empty");
  if (name.starts_with('@')) {
    element.setAttribute(name.substr(1), text);
  } else {
    (element.child(name) ? element.child(name) : element.appendChild(name)).setText(text);
  }
  // Every name is either an attribute or a child, so no assignment is turned down.
  return true;
}

Xml parseXml(Text text) {
  const Xml root = Xml::parse(text);
  // Xml::parse() reports malformed text only by an empty handle. Both constructors for scripts
  // come through here, so either raises an error instead.
  if (!root) throw Error("TypeError: the text is no XML");
  return root;
}

// What the two have in common.
const Binding kAnyXml({"runtime.core.AnyXml",
                       [](const Value& value) { return peek<Xml>(value) || peek<XmlList>(value); }},
                      {
                          method(kLookUp, &lookUpXml),
                          method(kKeys, [](const Value& xml) { return toValue(elementsOf(xml)).keys(); }),
                          method("length", [](const Value& xml) { return elementsOf(xml).size(); }),
                          method("attribute", &attribute),
                          method("child", &gather<&Xml::children>),
                          method("children", &gather<&Xml::children>),
                          method("elements", &gather<&Xml::children>),
                          method("descendants", &gather<&Xml::descendants>),
                          method("hasOwnProperty", &hasXml),
                          method("toString", &xmlText),
                          method("toXMLString", &xmlString),
                      });

// Holds what makes sense for a single element only; the queries shared with lists are in kAnyXml.
// appendChild inserts a copy, so the script must go on with the element returned, as changes to
// the one it passed do not show in this tree.
const Binding kXml(type<Xml>("XML"), {
                                         constructor(&parseXml),
                                         method(kAssign, &assignXml),
                                         method("localName", &Xml::name),
                                         BIND_METHOD(Xml, text),
                                         BIND_METHOD(Xml, attributes),
                                         BIND_METHOD(Xml, parent),
                                         BIND_METHOD(Xml, copy),
                                         method("appendChild", &Xml::appendCopy),
                                     });

const Binding kXmlList(type<XmlList>("XMLList"), {
                                                     constructor([](Text text) {
                                                       // A document has one root, but the text of a list
                                                       // may hold several elements side by side, so it is
                                                       // wrapped in one. "<a/><b/>" gives a and b, and the
                                                       // empty text an empty list. Text between the
                                                       // elements is left out, and parent() of each element
                                                       // is the wrapper.
                                                       return XmlList{parseXml("<list>" + text + "</list>").children()};
                                                     }),
                                                 });

}  // namespace
}  // namespace tillora::reflect
