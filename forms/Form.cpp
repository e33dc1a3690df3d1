/*
 * Builds a top-level window whose client area holds an optional menu line above the body widget.
 * Both are laid out again on every resize, with status lines pinned to the bottom of the body. The
 * show, close, activate and close-query handlers run through dispatch, and closing the main form
 * ends the program.
 */
#include "Form.h"

#include <QCloseEvent>
#include <QResizeEvent>

#include "Application.h"
#include "Controls.h"

namespace forms {

namespace {

// A classic frame adds 8 pixels to the width and 27 to the height of the client area.
constexpr int frameWidth = 8;
constexpr int frameHeight = 27;
// Height of the menu line that pushes body() down.
constexpr int menuLineHeight = 19;

}  // namespace

Form::Form(const std::string& name, const std::string& caption, int designedWidth, int designedHeight,
           const FontStyle& font)
    : QWidget(nullptr, Qt::Window), body_(new QWidget(this))
{
    setObjectName(QString::fromStdString(name));
    setWindowTitle(QString::fromStdString(caption));
    setFont(qtFont(font));
    body_->setObjectName(QStringLiteral("body"));
    // A designed size of 623 by 378 gives a client area of 615 by 351.
    resize(designedWidth - frameWidth, designedHeight - frameHeight);
    layoutClientArea();
}

MainMenu* Form::addMainMenu(const std::string& name)
{
    menu_ = new MainMenu(this, name);
    // Laid out again so body() moves below the new menu line.
    layoutClientArea();
    return menu_;
}

void Form::showForm()
{
    // Already visible: OnShow does not run again.
    if (isVisible())
        return;
    if (OnShow)
        dispatch(OnShow);
    // The first control gets the focus only on the first show; later shows leave the focus to Qt.
    if (!shownBefore_ && !tabOrder_.empty())
        tabOrder_.front()->setFocus();
    shownBefore_ = true;
    show();
}

void Form::closeForm()
{
    close();
}

bool Form::queryClose()
{
    if (!OnCloseQuery)
        return true;
    bool mayClose = false;  // a failing query keeps the form open
    // mayClose is captured by reference, so dispatch must run the query before it returns.
    dispatch([&] { mayClose = OnCloseQuery(); });
    return mayClose;
}

void Form::setTabOrder(std::initializer_list<QWidget*> controls)
{
    tabOrder_.assign(controls);
    // Each neighbouring pair is chained: {a, b, c} links a to b, then b to c.
    for (std::size_t i = 1; i < tabOrder_.size(); ++i)
        QWidget::setTabOrder(tabOrder_[i - 1], tabOrder_[i]);
}

void Form::closeEvent(QCloseEvent* event)
{
    if (!queryClose()) {
        event->ignore();
        return;
    }
    if (OnClose)
        dispatch(OnClose);
    event->accept();
    // Closing any other form only hides it; the main form's close ends the program after OnClose
    // has run.
    if (application().mainForm() == this)
        application().terminate();
}

void Form::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutClientArea();
}

void Form::layoutClientArea()
{
    const int top = menu_ ? menuLineHeight : 0;
    if (menu_)
        menu_->setGeometry(0, 0, width(), menuLineHeight);
    body_->setGeometry(0, top, width(), height() - top);
    // A status line stays along the bottom edge.
    for (StatusBar* statusLine : body_->findChildren<StatusBar*>(Qt::FindDirectChildrenOnly))
        statusLine->setGeometry(0, body_->height() - statusLine->height(), body_->width(), statusLine->height());
}

bool Form::event(QEvent* event)
{
    // Runs on every activation, and the base handler still processes the event.
    if (event->type() == QEvent::WindowActivate && OnActivate)
        dispatch(OnActivate);
    return QWidget::event(event);
}

}  // namespace forms
