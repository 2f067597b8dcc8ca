#pragma once
// Collects the file failures reported while it lives (instead of showing or
// printing them), and turns off any write fault a test left armed.
//
//   FileErrorLog errors;
//   plat::FailNthFileWrite(3);
//   EXPECT_FALSE(SaveSomething());
//   EXPECT_TRUE(errors.Mentions("players.dat"));
#include <string>
#include <vector>

#include "platform/FileErrors.h"

class FileErrorLog {
public:
    FileErrorLog();
    ~FileErrorLog();
    FileErrorLog(const FileErrorLog&) = delete;
    FileErrorLog& operator=(const FileErrorLog&) = delete;

    const std::vector<plat::FileError>& Errors() const { return errors_; }
    // True when a reported message contains the text.
    bool Mentions(const std::string& text) const;
    void Clear() { errors_.clear(); }

private:
    std::vector<plat::FileError> errors_;
    plat::FileErrorReporter saved_;
};
