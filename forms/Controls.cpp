/*
 * Wraps Qt widgets as the program's controls. Each constructor converts its UTF-8 texts with qs,
 * then names and positions the widget through place. Each user event goes through fire, which
 * calls dispatch only when the control's handler is set; the handler is read when the event
 * occurs, so it may be assigned after construction. MenuItem objects form a tree alongside the Qt
 * menus, each holding its action, its submenu if it has one, and its parent item, which
 * isReachable and click walk upwards.
 */
#include "Controls.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>

#include "Application.h"

namespace forms {

namespace {

// Decodes the UTF-8 bytes of a program text into a QString.
QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

// Gives a control its objectName and its designed rectangle, in the coordinates of its parent.
void place(QWidget* control, const std::string& name, const QRect& geometry)
{
    control->setObjectName(qs(name));
    control->setGeometry(geometry);
}

// Runs a handler, if there is one, through the dispatch point.
void fire(const std::function<void()>& handler)
{
    // An unset handler is skipped, so a control without one never reaches dispatch.
    if (handler)
        dispatch(handler);
}

}  // namespace

Edit::Edit(QWidget* parent, const std::string& name, const QRect& geometry, const std::string& text)
    : QLineEdit(qs(text), parent)
{
    place(this, name, geometry);
    // QLineEdit leaves the cursor after the last character; moving it to 0 shows the start of a
    // text longer than the field.
    setCursorPosition(0);
    // textChanged comes from typing and from setText alike, and the lambda reads OnChange only
    // when the signal arrives.
    connect(this, &QLineEdit::textChanged, this, [this] { fire(OnChange); });
}

std::string Edit::text() const
{
    return QLineEdit::text().toStdString();
}

void Edit::setText(const std::string& text)
{
    QLineEdit::setText(qs(text));
    setCursorPosition(0);
}

LabeledEdit::LabeledEdit(QWidget* parent, const std::string& name, const QRect& geometry, const std::string& caption,
                         const std::string& text)
    : Edit(parent, name, geometry, text), editLabel_(new QLabel(qs(caption), parent))
{
    // The label's parent is the edit's parent, not the edit, so it can sit outside the edit's
    // rectangle; its name is the edit's name plus SubLabel.
    editLabel_->setObjectName(qs(name + "SubLabel"));
    editLabel_->adjustSize();
    // The label sits 3 pixels above the edit with the left edges aligned: an edit at top 40 with a
    // 13-pixel label puts the label's top at 24.
    editLabel_->move(geometry.left(), geometry.top() - editLabel_->height() - 3);
}

Label::Label(QWidget* parent, const std::string& name, const QRect& geometry, const std::string& caption,
             std::optional<FontStyle> font)
    : QLabel(parent), caption_(caption)
{
    place(this, name, geometry);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text, so a caption containing '<' is never read as markup.
    setTextFormat(Qt::PlainText);
    if (font) {
        setFont(qtFont(*font));
        // Only a given Symbol font turns on the Greek display; otherwise symbol_ stays false.
        symbol_ = font->face == FontStyle::Face::Symbol;
    }
    // Runs after symbol_ is settled, so the first display is already converted; with autoSize_
    // true by default, the text's size replaces the designed size.
    showCaption();
}

void Label::setCaption(const std::string& caption)
{
    caption_ = caption;
    showCaption();
}

void Label::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    // Shown again at once: turning auto-size on resizes now, and turning it off keeps the current
    // size.
    showCaption();
}

void Label::setLink(std::function<void()> onClick)
{
    OnClick = std::move(onClick);
    // Only the handler and the cursor change; the caption keeps its look.
    setCursor(Qt::PointingHandCursor);
}

void Label::showCaption()
{
    QString shown = qs(caption_);
    // caption_ keeps the Latin text, so caption() returns what was set while the label shows the
    // Greek form.
    setText(symbol_ ? symbolText(shown) : shown);
    if (autoSize_)
        resize(sizeHint());
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // The click counts only for the left button released inside the label, so pressing and then
    // dragging off cancels it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        fire(OnClick);
}

Button::Button(QWidget* parent, const std::string& name, const QRect& geometry, const std::string& caption)
    : QPushButton(qs(caption), parent)
{
    place(this, name, geometry);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { fire(OnClick); });
}

void Button::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // click() emits clicked, which reaches OnClick; every other key, Space included, is left
        // to QPushButton.
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

RadioButton::RadioButton(QWidget* parent, const std::string& name, const QRect& geometry, const std::string& caption,
                         bool checked)
    : QRadioButton(qs(caption), parent)
{
    place(this, name, geometry);
    setChecked(checked);
    // Connected to clicked, not toggled, so setChecked from code never fires OnClick.
    connect(this, &QRadioButton::clicked, this, [this] { fire(OnClick); });
}

CheckBox::CheckBox(QWidget* parent, const std::string& name, const QRect& geometry, const std::string& caption,
                   bool checked)
    : QCheckBox(qs(caption), parent)
{
    place(this, name, geometry);
    setChecked(checked);
}

Memo::Memo(QWidget* parent, const std::string& name, const QRect& geometry, const std::vector<std::string>& lines)
    : QPlainTextEdit(parent)
{
    place(this, name, geometry);
    setLines(lines);
}

std::vector<std::string> Memo::lines() const
{
    std::vector<std::string> result;
    // Split at every line feed: an empty memo gives one empty line, and a text that ends in a line
    // feed gives a trailing empty line.
    for (const QString& line : toPlainText().split(QLatin1Char('\n')))
        result.push_back(line.toStdString());
    return result;
}

void Memo::setLines(const std::vector<std::string>& lines)
{
    QStringList all;
    for (const std::string& line : lines)
        all << qs(line);
    // The lines {"a", "b"} become "a\nb", which lines() splits back into the same two lines.
    setPlainText(all.join(QLatin1Char('\n')));
}

Shape::Shape(QWidget* parent, const std::string& name, const QRect& geometry) : QFrame(parent)
{
    place(this, name, geometry);
    // The frame paints its palette's Window colour only with auto-fill on.
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
}

Picture::Picture(QWidget* parent, const std::string& name, const QRect& geometry, const QString& resourcePath)
    : QLabel(parent)
{
    place(this, name, geometry);
    // The pixmap is stretched to the box without keeping its aspect ratio.
    setScaledContents(true);
    // An empty path leaves the label without a pixmap.
    if (!resourcePath.isEmpty())
        setPixmap(QPixmap(resourcePath));
}

Panel::Panel(QWidget* parent, const std::string& name, const QRect& geometry) : QFrame(parent)
{
    place(this, name, geometry);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
}

MenuItem::MenuItem(QAction* action, QMenu* submenu, MenuItem* parent)
    : QObject(action), action_(action), submenu_(submenu), parent_(parent)
{
    // A user's choice and click() both go through triggered, so OnClick has a single path.
    connect(action_, &QAction::triggered, this, [this] { fire(OnClick); });
}

MenuItem* MenuItem::addItem(const std::string& name, const std::string& caption, bool enabled)
{
    // submenu_ is set only for items made by an addSubmenu, so only those can take entries.
    QAction* action = submenu_->addAction(qs(caption));
    action->setObjectName(qs(name));
    action->setEnabled(enabled);
    return new MenuItem(action, nullptr, this);
}

MenuItem* MenuItem::addSubmenu(const std::string& name, const std::string& caption, bool enabled)
{
    QMenu* menu = submenu_->addMenu(qs(caption));
    menu->setObjectName(qs(name));
    // The menu and its menu action carry the same name, so a search by objectName finds either.
    menu->menuAction()->setObjectName(qs(name));
    menu->menuAction()->setEnabled(enabled);
    return new MenuItem(menu->menuAction(), menu, this);
}

MenuItem* MenuItem::addSeparator(const std::string& name)
{
    QAction* separator = submenu_->addSeparator();
    separator->setObjectName(qs(name));
    // A separator is wrapped too, so it can be named and enabled like any other entry.
    return new MenuItem(separator, nullptr, this);
}

bool MenuItem::isReachable() const
{
    // Walks up to the top-level item, whose parent_ is null: a command that is enabled but sits
    // under a disabled submenu is not reachable.
    return action_->isEnabled() && (parent_ == nullptr || parent_->isReachable());
}

void MenuItem::click()
{
    // action_->trigger() alone would not look at the submenus above, hence the reachability check.
    if (isReachable())
        action_->trigger();
}

MainMenu::MainMenu(QWidget* parent, const std::string& name) : QMenuBar(parent)
{
    setObjectName(qs(name));
    // Kept inside the window rather than in a platform menu bar, so Form can lay it out as its top
    // line.
    setNativeMenuBar(false);
}

MenuItem* MainMenu::addSubmenu(const std::string& name, const std::string& caption, bool enabled)
{
    QMenu* menu = addMenu(qs(caption));
    menu->setObjectName(qs(name));
    menu->menuAction()->setObjectName(qs(name));
    menu->menuAction()->setEnabled(enabled);
    // A null parent makes this item the top of the reachability chain.
    return new MenuItem(menu->menuAction(), menu, nullptr);
}

StatusBar::StatusBar(QWidget* parent, const std::string& name, const QRect& geometry, const std::string& text)
    : QStatusBar(parent)
{
    place(this, name, geometry);
    // showMessage without a timeout keeps the text until the next setText.
    setText(text);
}

std::string StatusBar::text() const
{
    return currentMessage().toStdString();
}

void StatusBar::setText(const std::string& text)
{
    showMessage(qs(text));
}

}  // namespace forms
