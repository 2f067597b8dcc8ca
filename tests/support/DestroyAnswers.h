#pragma once
// The ways a user answers a question to destroy (AskYesNoToDestroy), for the
// tables of screen tests: Escape, once or twice, and Enter at once answer
// No; only a click on Yes (or on No) is a click.
#include <vector>

#include "display/Input.h"
#include "support/Headless.h"

struct SDestroyAnswer {
    const char* Name;
    std::vector<int> Keys;  // typed in turn; none: a click
    bool Yes;               // the click's button, and whether the answer is Yes
};

inline const std::vector<SDestroyAnswer>& DestroyAnswers() {
    static const std::vector<SDestroyAnswer> answers = {{"Escape", {KEY_ESCAPE}, false},
                                                        {"Escape twice", {KEY_ESCAPE, KEY_ESCAPE}, false},
                                                        {"Enter", {KEY_ENTER}, false},
                                                        {"No", {}, false},
                                                        {"Yes", {}, true}};
    return answers;
}

// Queues the answer to the question box (its Yes and No stand at y 460).
inline void QueueDestroyAnswer(HeadlessDisplay& screen, const SDestroyAnswer& answer) {
    for (const int key : answer.Keys) screen.Key(key);
    if (answer.Keys.empty()) screen.Click(answer.Yes ? 435 : 585, 460);
}
