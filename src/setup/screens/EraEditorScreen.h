#pragma once
// "EDIT ERA": the league's era (name, bunting, hit and run, pinch hitting,
// relievers, pitcher endurance, typical rotation) edited in place; SAVE
// writes it to its record of "Eras.dat", Cancel or Esc reads the record back.
#include "records/ItemArray.h"

class CEra;

class CEditEraScreen : public CObject {
public:
    explicit CEditEraScreen(CEra& era, int eraNumber) : era_(era), eraNumber_(eraNumber) {}
    ~CEditEraScreen() override { Buttons.DeleteAll(); }
    CEditEraScreen(const CEditEraScreen&) = delete;
    CEditEraScreen& operator=(const CEditEraScreen&) = delete;

    void Draw();
    // True when the era was saved.
    bool Run();

    CScreenButtonArray Buttons;  // owned
    int Focus = 0;
    bool Faded = false;

private:
    CEra& era_;
    int eraNumber_;
};

// The word of an era scale value (-2 .. 2) for bunting, hit and run, pinch
// hitting and relievers, or for pitcher endurance; nothing out of range.
const char* EraFrequencyWord(int value);
const char* EraEnduranceWord(int value);

// Runs the editor on the league's current era; true when it was saved.
bool RunEraEditor();
