#pragma once

#include <functional>

// Our handlers run nested event loops: modal dialogs, message boxes and file dialogs (seen through
// the toolkit's modal-dialog hook, whoever opens them) and pop-up menus (marked with a
// NestedMenuLoop by the code that opens them). A window destroyed from inside one is destroyed
// under the handler that opened the loop, so the program's end waits until the last one returned.
namespace NestedLoops {

// Whether a nested loop runs now.
bool Active();
// Asks every nested loop to end: modal dialogs and the system's own boxes and file dialogs are
// cancelled, an open pop-up menu is closed. A box that cannot be cancelled ends with the user.
void CancelAll();
// Runs then from the main loop once no nested loop runs any more, after the handler that ran the
// last one has returned; at the next turn of the main loop when none runs now.
void WhenEnded(std::function<void()> then);

} // namespace NestedLoops

// Watches the modal dialogs while it lives (the main window holds one).
class NestedLoopWatch {
public:
    NestedLoopWatch();
    ~NestedLoopWatch();
    NestedLoopWatch(const NestedLoopWatch&) = delete;
    NestedLoopWatch& operator=(const NestedLoopWatch&) = delete;
};

// Marks the loop of a pop-up menu for its own lifetime.
class NestedMenuLoop {
public:
    NestedMenuLoop();
    ~NestedMenuLoop();
    NestedMenuLoop(const NestedMenuLoop&) = delete;
    NestedMenuLoop& operator=(const NestedMenuLoop&) = delete;
};

// The system's part of CancelAll (nested_loops_linux.cpp, nested_loops_win.cpp): its own message
// boxes and file dialogs, and an open pop-up menu, of this program.
void CancelSystemLoops();
