#pragma once

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Fonts.h"

// The controls of the program's windows. Each is built with its parent, its
// name from the window description (its objectName), its designed rectangle
// (left, top, width, height) and its caption or default text. Every event
// reaches its handler through forms::dispatch. Texts are UTF-8 std::strings.
namespace forms {

// An entry field. Setting its text from code fires OnChange as typing does.
class Edit : public QLineEdit {
    Q_OBJECT
public:
    Edit(QWidget* parent, const std::string& name, const QRect& geometry, const std::string& text = {});
    std::string text() const;
    void setText(const std::string& text);
    std::function<void()> OnChange;
};

// An entry field with its caption in a label directly above it.
class LabeledEdit : public Edit {
    Q_OBJECT
public:
    LabeledEdit(QWidget* parent, const std::string& name, const QRect& geometry, const std::string& caption,
                const std::string& text = {});
    QLabel* editLabel() const { return editLabel_; }

private:
    QLabel* editLabel_;
};

// A label. By default it sizes itself to its text and shows its caption in the
// form's font; a Symbol label shows Greek letters, a link label has a hand cursor.
class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget* parent, const std::string& name, const QRect& geometry, const std::string& caption,
          std::optional<FontStyle> font = std::nullopt);
    std::string caption() const { return caption_; }
    void setCaption(const std::string& caption);
    void setAutoSize(bool autoSize);
    void setLink(std::function<void()> onClick);
    std::function<void()> OnClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void showCaption();
    std::string caption_;
    bool symbol_ = false;
    bool autoSize_ = true;
};

// A push button; Enter or Space on the focused button presses it.
class Button : public QPushButton {
    Q_OBJECT
public:
    Button(QWidget* parent, const std::string& name, const QRect& geometry, const std::string& caption);
    std::function<void()> OnClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A radio button; radio buttons with the same parent form one group.
class RadioButton : public QRadioButton {
    Q_OBJECT
public:
    RadioButton(QWidget* parent, const std::string& name, const QRect& geometry, const std::string& caption,
                bool checked = false);
    std::function<void()> OnClick;
};

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    CheckBox(QWidget* parent, const std::string& name, const QRect& geometry, const std::string& caption,
             bool checked = false);
};

// A multi-line text field.
class Memo : public QPlainTextEdit {
    Q_OBJECT
public:
    Memo(QWidget* parent, const std::string& name, const QRect& geometry, const std::vector<std::string>& lines = {});
    std::vector<std::string> lines() const;
    void setLines(const std::vector<std::string>& lines);
};

// A solid black rectangle: fraction bars, vector arrows, absolute-value bars.
class Shape : public QFrame {
    Q_OBJECT
public:
    Shape(QWidget* parent, const std::string& name, const QRect& geometry);
};

// A picture stretched to its box.
class Picture : public QLabel {
    Q_OBJECT
public:
    Picture(QWidget* parent, const std::string& name, const QRect& geometry, const QString& resourcePath = {});
};

// A raised panel that holds controls of its own.
class Panel : public QFrame {
    Q_OBJECT
public:
    Panel(QWidget* parent, const std::string& name, const QRect& geometry);
};

// One entry of a main menu: a command, a submenu or a separator line.
class MenuItem : public QObject {
    Q_OBJECT
public:
    MenuItem(QAction* action, QMenu* submenu, MenuItem* parent);
    QAction* action() const { return action_; }
    bool isEnabled() const { return action_->isEnabled(); }
    void setEnabled(bool enabled) { action_->setEnabled(enabled); }
    std::string caption() const { return action_->text().toStdString(); }

    // Adds a command or a submenu to this submenu.
    MenuItem* addItem(const std::string& name, const std::string& caption, bool enabled = true);
    MenuItem* addSubmenu(const std::string& name, const std::string& caption, bool enabled = true);
    MenuItem* addSeparator(const std::string& name);

    // An entry can be chosen when it and every submenu above it are enabled.
    bool isReachable() const;
    // Chooses the entry as a click does; an entry that cannot be reached does nothing.
    void click();
    std::function<void()> OnClick;

private:
    QAction* action_;
    QMenu* submenu_;
    MenuItem* parent_;
};

// A window's main menu line.
class MainMenu : public QMenuBar {
    Q_OBJECT
public:
    MainMenu(QWidget* parent, const std::string& name);
    MenuItem* addSubmenu(const std::string& name, const std::string& caption, bool enabled = true);
};

// A status line along the bottom edge of its form, showing one text.
class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    StatusBar(QWidget* parent, const std::string& name, const QRect& geometry, const std::string& text = {});
    std::string text() const;
    void setText(const std::string& text);
};

}  // namespace forms
