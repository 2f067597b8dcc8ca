#pragma once
// The historical import's prompts, notices and wait boxes in the toolkit's
// boxes: what the free-agent pool, league creation and the change of year
// hand the import.
#include "import/ImportView.h"

class CImportBoxView : public IImportView {
public:
    std::optional<std::string> AskText(const std::string& first, const std::string& second) override;
    bool AskYesNo(const std::string& first, const std::string& second) override;
    void ShowNotice(const std::string& first, const std::string& second) override;
    void ShowWaitBox(const std::string& text) override;
    void ShowProgress(const std::string& text, double percent) override;
    void PumpMessage() override;
};
