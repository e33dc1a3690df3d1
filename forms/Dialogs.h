#pragma once

#include <string>

namespace forms {

enum class MessageIcon { None, Information, Question, Warning, Error };
enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

// One modal message box: its text (lines separated by "\r" or "\n"), caption,
// icon and buttons.
struct MessageBox {
    std::string text;
    std::string caption;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
};

// Shows modal message boxes and returns the button pressed. The program's
// windows reach it only through the application object, so tests can answer.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual MessageAnswer show(const MessageBox& box) = 0;
};

// The real boxes: application-modal, centred on the screen.
class QtDialogs : public Dialogs {
public:
    MessageAnswer show(const MessageBox& box) override;
};

}  // namespace forms
