#pragma once

#include "engine/ui/Widget.h"
#include "runtime/ui/NodeScript.h"

namespace game {

/// The buttons have to live as long as the label does.
struct spinnerArgs {
    Widget& left;
    Widget& right;
    int min = 1;
    int limit = 1;
    int initValue = 1;
};

/// Makes a label a spinner between a minus and a plus button. A tap moves it by one and a held button keeps it moving;
/// at either end of its range the button that would leave it is hidden.
class valueChangeScript : public NodeScript {
public:
    explicit valueChangeScript(const spinnerArgs& args) : args_(args) {}

    void init() override;
    int value() const { return value_; }

private:
    enum class Status { idle, pressed, repeating };

    void wire(Widget& button, int step);
    void repeatAfter(double seconds);
    void release();
    void show(int value);

    spinnerArgs args_;
    int value_ = 0;
    int exeValue_ = 0;  ///< The step of the button that was pressed last.
    Status status_ = Status::idle;
};

}  // namespace game
