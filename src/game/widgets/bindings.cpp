// The native tree's widgets for scripts. MobileScroller is not among them: it is of use only to a subclass.
#include "game/widgets/NMXPage.h"
#include "game/widgets/NumberChooser.h"
#include "runtime/display/TextField.h"
#include "runtime/reflect/Binding.h"

namespace tillora::reflect {
namespace {

// A script gives the items' class, such as an art symbol.
void initData(BrowseBox& box, const Value& entries, const Ref<Class>& itemClass, int rows, int columns, int boxWidth,
              int boxHeight, BrowseBox::ItemCallback fill, int rowSpace, int columnSpace, bool laterOnTop) {
  // The lambda holds the class itself, so the box can go on making items after the script's call
  // has returned. Each item is constructed without arguments.
  const auto newItem = [itemClass] { return itemClass->construct({}).object(); };
  box.initData(entries, newItem, rows, columns, boxWidth, boxHeight, fill, rowSpace, columnSpace, laterOnTop);
}

// The defaults are keyed by argument position, counted from 0 after the box: 7 and 8 are the
// spaces and 9 is laterOnTop. They repeat those of BrowseBox::initData(), which a function pointer
// does not carry, so change both together.
const Binding kBrowseBox(type<BrowseBox, Sprite>("game.widgets.BrowseBox"),
                         {
                             constructs<BrowseBox>(),
                             method("initData", &initData, {{7, 5}, {8, 5}, {9, true}}),
                             BIND_GETTER(BrowseBox, totalPage),
                             BIND_METHOD(BrowseBox, refresh),
                             BIND_METHOD(BrowseBox, order),
                             BIND_METHOD(BrowseBox, prevIndex),
                             BIND_METHOD(BrowseBox, nextIndex),
                             BIND_METHOD(BrowseBox, prevPage),
                             BIND_METHOD(BrowseBox, nextPage),
                             BIND_METHOD(BrowseBox, coverFirst),
                             BIND_METHOD(BrowseBox, coverEnd),
                             BIND_METHOD(BrowseBox, resetPage),
                             BIND_METHOD(BrowseBox, getItems),
                             BIND_METHOD(BrowseBox, clear),
                         });

// BrowseBox is named as the base, which is why its moves are not listed again. Assigning
// currentPage runs setCurrentPage() and so moves the box, while reading it has no effect.
const Binding kPage(type<NMXPage, BrowseBox>("game.widgets.NMXPage"),
                    {
                        constructs<NMXPage>(),
                        property("currentPage", &NMXPage::currentPage, &NMXPage::setCurrentPage),
                        BIND_METHOD(NMXPage, initUI),
                        BIND_METHOD(NMXPage, destory),
                    });

// A script must call initUI() before the setters, which write to the field. The bounds may then
// come in either order: setMin(1) with the maximum still 0 shows 1, and setMax(10) keeps that 1.
// Either call also runs the change callback, if one is set by then.
const Binding kNumberChooser(type<NumberChooser, EventDispatcher>("game.widgets.NumberChooser"),
                             {
                                 constructs<NumberChooser>(),
                                 BIND_METHOD(NumberChooser, initUI),
                                 BIND_METHOD(NumberChooser, setTxtInput),
                                 BIND_METHOD(NumberChooser, setTextChangeFun),
                                 BIND_METHOD(NumberChooser, getValue),
                                 BIND_METHOD(NumberChooser, setValue),
                                 BIND_METHOD(NumberChooser, setMax),
                                 BIND_METHOD(NumberChooser, setMin),
                                 BIND_METHOD(NumberChooser, onUpdateUI),
                             });

}  // namespace
}  // namespace tillora::reflect
