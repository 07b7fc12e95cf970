// The home page's promotion description from arbitrary text: a page whose
// numbers are numbers, or none with a logged reason, never a crash.

#include "FuzzInput.h"
#include "screens/menu/HomePageDataModule.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietEngine();
    auto page = game::HomePage::Parse(fuzz::Text(data, size));
    if (page && ((page->m_clickLimit && !page->m_isSuccess) || (page->m_showLimit && !page->m_isSuccess)))
        __builtin_trap();
    return 0;
}
