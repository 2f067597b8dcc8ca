#pragma once
// How the historical import reaches a person: its prompts, notices and wait
// boxes. The interface tier implements it with the toolkit's boxes; the
// default answers nothing and shows nothing.
#include <optional>
#include <string>

class IImportView {
public:
    virtual ~IImportView() = default;
    // The typed text; the empty text for Esc; nothing when the window was
    // closed (the import then ends and leaves the close to its caller).
    virtual std::optional<std::string> AskText(const std::string& /*first*/, const std::string& /*second*/) {
        return std::nullopt;
    }
    virtual bool AskYesNo(const std::string& /*first*/, const std::string& /*second*/) { return false; }
    virtual void ShowNotice(const std::string& /*first*/, const std::string& /*second*/) {}
    virtual void ShowWaitBox(const std::string& /*text*/) {}
    // A long read of a file: its name and how far it is, 0..100.
    virtual void ShowProgress(const std::string& /*text*/, double /*percent*/) {}
    // Takes one pending window message, so the screen stays alive through
    // a long import.
    virtual void PumpMessage() {}
};
