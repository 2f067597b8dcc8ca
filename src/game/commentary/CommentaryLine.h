#pragma once
// One line of the commentary window as it was drawn; the game keeps the lines
// of the current play so that they can be shown again.
#include <string>

#include "records/ItemArray.h"

class CCommentaryLine : public CObject {
public:
    std::string Text;
};

// Oldest first. Like every object array it never deletes its lines: the
// owner empties it with DeleteAll.
using CCommentaryLineArray = TItemArray<CCommentaryLine>;
