#pragma once

#include <string>

// Hands a URL or a mail link to the desktop's default handler.
class Desktop {
public:
    virtual ~Desktop() = default;
    // Returns whether the handler could be started; callers may ignore it.
    virtual bool open(const std::string& url) = 0;
};

// Starts "xdg-open <url>" directly, without a shell, so no character of the
// link can change the command that runs.
class XdgOpenDesktop : public Desktop {
public:
    bool open(const std::string& url) override;
};
