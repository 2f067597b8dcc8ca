#pragma once
// A fresh folder under the system's temporary folder, removed with its
// contents when the object goes away.
#include <string>
#include <vector>

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Reads a whole file as bytes (empty when missing).
std::string ReadWholeFile(const std::string& path);
// The lines of a file without their line ends (none when missing).
std::vector<std::string> FileLines(const std::string& path);
void WriteWholeFile(const std::string& path, const std::string& bytes);
