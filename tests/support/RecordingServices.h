#pragma once

#include <deque>
#include <string>
#include <vector>

#include "Application.h"
#include "Desktop.h"
#include "Dialogs.h"

// Stands in for the message boxes: records every box and answers from a queue
// (OK, or No for a question, when the queue is empty).
class RecordingDialogs : public forms::Dialogs {
public:
    forms::MessageAnswer show(const forms::MessageBox& box) override
    {
        shown.push_back(box);
        if (!answers.empty()) {
            const forms::MessageAnswer answer = answers.front();
            answers.pop_front();
            return answer;
        }
        return box.buttons == forms::MessageButtons::Ok ? forms::MessageAnswer::Ok : forms::MessageAnswer::No;
    }

    std::vector<forms::MessageBox> shown;
    std::deque<forms::MessageAnswer> answers;
};

// Stands in for the desktop: records every link it is asked to open.
class RecordingDesktop : public Desktop {
public:
    bool open(const std::string& url) override
    {
        opened.push_back(url);
        return true;
    }

    std::vector<std::string> opened;
};

// Puts both doubles into the application object for the life of a test.
struct RecordingServices {
    RecordingServices()
    {
        auto dialogsDouble = std::make_unique<RecordingDialogs>();
        auto desktopDouble = std::make_unique<RecordingDesktop>();
        dialogs = dialogsDouble.get();
        desktop = desktopDouble.get();
        forms::application().setDialogs(std::move(dialogsDouble));
        forms::application().setDesktop(std::move(desktopDouble));
    }

    RecordingDialogs* dialogs;
    RecordingDesktop* desktop;
};
