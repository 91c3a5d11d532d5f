// The system's web browser.
#pragma once

#include <string>

namespace tillora::desktop {

// Hands the address to xdg-open, without a shell, and does not wait for it.
void openInBrowser(const std::string& url);

}  // namespace tillora::desktop
