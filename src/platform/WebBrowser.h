#pragma once
// Opening a web page in the user's browser through the desktop's URL opener
// ("xdg-open"), started directly with the address as its one argument: no
// shell reads the address, so nothing in it can run a command.
#include <functional>
#include <string>

namespace plat {

// An address a link may open: "http://" or "https://" (either case), then at
// least one character, none of them a blank or a control character.
bool IsWebAddress(const std::string& address);

// Starts the opener on the address and does not wait for the browser.
// False when the address is not a web address or the opener did not start.
bool OpenWebAddress(const std::string& address);

// Tests: what OpenWebAddress hands a web address to instead of the opener
// (an empty function restores it). Returns the one before.
using WebOpener = std::function<bool(const std::string& address)>;
WebOpener SetWebOpener(WebOpener opener);

} // namespace plat
