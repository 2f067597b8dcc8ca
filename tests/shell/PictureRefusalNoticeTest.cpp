// A picture the program refuses (here one of more pixels than it reads) is
// named to the user in a notice, once, laid over the screen that was
// drawing it: what lay under the notice is put back for the drawing to go
// on, and a quit on its way goes on after it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ShellFixture.h"
#include "display/Input.h"
#include "display/CoveredAreas.h"
#include "display/MainWindow.h"
#include "display/Pictures.h"
#include "platform/Paths.h"
#include "shell/Program.h"
#include "support/BmpFile.h"

namespace {

class PictureRefusalNoticeTest : public ShellFixture {
protected:
    void TearDown() override {
        SetPictureRefusalReporter({});
        ShellFixture::TearDown();
    }

    // A 1-bit BMP file with every row in it: 4097 x 4096, over the bound.
    std::string WriteTooLargePicture() const {
        const std::string path = plat::Join(ProgramFolder(), "my logo.bmp");
        std::ofstream(path, std::ios::binary) << BmpFileWithEveryRow(4097, 4096, 1);
        return path;
    }
};

TEST_F(PictureRefusalNoticeTest, NamedOnceOverTheScreenBeingDrawn) {
    struct Case {
        const char* Name;
        int CommandBefore;  // what stands when the picture is read
    };
    const Case cases[] = {{"while a screen draws", 0}, {"while a quit goes on", CMD_QUIT}};
    HeadlessDisplay& screen = StartDisplay();
    const std::string path = WriteTooLargePicture();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ShowPictureRefusals();  // a new reporter: the picture is named anew
        screen.ClearTexts();
        g_BackBuffer.Fill(0x336699);
        ReportCoveredArea(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 255);  // a screen drawn, as screens report it
        BeginScreenUpdate();
        g_ScreenCommand = c.CommandBefore;
        screen.Key(KEY_ENTER);  // the notice's OK
        for (int draw = 0; draw < 2; ++draw) EXPECT_EQ(ScaledPicture(path, 150, 150), nullptr);
        EXPECT_EQ(g_ScreenCommand, c.CommandBefore);
        EXPECT_TRUE(g_PresentSuspended);  // the screen's drawing goes on as it was
        EndScreenUpdate();
        g_ScreenCommand = 0;
        int notices = 0;
        for (const DrawnText& t : screen.Texts())
            notices += t.Text == "This picture is not shown:" && t.Colour != 0;  // not its shadow
        EXPECT_EQ(notices, 1);
        EXPECT_TRUE(screen.HasTextOverRows("my logo.bmp"));
        EXPECT_TRUE(screen.HasTextOverRows("has more pixels than 4096 x 4096, the largest shown"));
        // What lay under the notice is back.
        EXPECT_EQ(screen.Pixel(512, 384), plat::ToRgb(0x336699));
    }
}

} // namespace
