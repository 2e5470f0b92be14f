/*
 * Builds a window's widgets from a table of UnitSpec rows, one row at a time in table order. For
 * each row, parentOf finds the widget the unit goes into: the window, a framed panel's client or a
 * tab page. make then creates the widget for the row's kind with its text, pictures and colours.
 * buildUnits names the widget, sets its font and geometry, and hides it when asked. Parents are
 * looked up by object name through unit, so a parent's row must already have been built; an
 * unknown parent, or a parent that cannot hold pages, ends the program through rt::fatal.
 */
#include "platform/layout.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <string>

#include "platform/choice_button.h"
#include "platform/sheet/clock_panel.h"
#include "platform/framed_panel.h"
#include "platform/sheet/sheet_grid.h"
#include "platform/units.h"
#include "runtime/fatal.h"

namespace pf {

namespace {

// A null path gives an empty pixmap, so picture slots left unset in the row load nothing.
QPixmap picture(const char* path) { return path ? QPixmap(QString::fromUtf8(path)) : QPixmap(); }

// With no parent name the unit goes straight onto the window; otherwise the parent is looked up by
// name, which ends the program if no earlier row created it.
QWidget* parentOf(QWidget* window, const UnitSpec& s) {
    if (!s.parent) return window;
    QWidget* p = unit<QWidget>(window, s.parent);
    // A negative page means the unit does not sit on a tab page; a framed panel hands out its
    // client so its children stand inside the border.
    if (s.page < 0) {
        if (auto* panel = qobject_cast<FramedPanel*>(p)) return panel->client();
        return p;
    }
    auto* tabs = qobject_cast<TabControl*>(p);
    if (!tabs) rt::fatal(std::string("unit ") + s.name + ": " + s.parent + " has no pages");
    // Pages are made on demand: page 2 calls ensurePages(3), so rows may name pages the tab
    // control has not yet made.
    tabs->ensurePages(s.page + 1);
    return tabs->widget(s.page);
}

// The text colour is always set, the default foreground included; the background role is touched
// only when the row gives a colour.
void setColours(QWidget* w, const UnitSpec& s, QPalette::ColorRole textRole,
                QPalette::ColorRole bgRole) {
    QPalette pal = w->palette();
    pal.setColor(textRole, QColor::fromRgb(QRgb(s.fg)));
    if (s.bg != kNoColour) pal.setColor(bgRole, QColor::fromRgb(QRgb(s.bg)));
    w->setPalette(pal);
}

// A unit that fills its background with its background colour.
void fillBackground(QWidget* w, const UnitSpec& s) {
    if (s.bg == kNoColour) return;
    // Without auto-fill Qt does not paint the palette background, so setting the colour alone
    // would not show.
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(QRgb(s.bg)));
    // The colour goes into both Window and the widget's own background role, which need not be
    // Window.
    pal.setColor(w->backgroundRole(), QColor::fromRgb(QRgb(s.bg)));
    w->setPalette(pal);
}

// The disabled colours become the active ones, for the widget and every child that takes its
// colours from it.
void keepLookWhenDisabled(QWidget* w) {
    QPalette pal = w->palette();
    // Every colour role's Active brush is copied into the Disabled group, so the disabled look
    // equals the active one.
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        pal.setBrush(QPalette::Disabled, r, pal.brush(QPalette::Active, r));
    }
    w->setPalette(pal);
}

QWidget* make(const UnitSpec& s, QWidget* parent) {
    const QString text = QString::fromUtf8(s.text);
    switch (s.kind) {
        case UnitKind::ImageButton: {
            auto* b = new ImageButton(parent);
            b->resize(s.w, s.h);
            if (s.transparent != kNoColour)
                b->setTransparentColor(QColor::fromRgb(QRgb(s.transparent)));
            b->setPictures(picture(s.pictures[0]), picture(s.pictures[1]), picture(s.pictures[2]),
                           picture(s.pictures[3]));
            return b;
        }
        case UnitKind::TransparentLabel:
        case UnitKind::Label: {
            // Both label kinds take the same settings through the Label pointer; only the object
            // created differs.
            Label* l = s.kind == UnitKind::Label ? new Label(parent) : new TransparentLabel(parent);
            l->setText(text);
            l->setTextColor(QColor::fromRgb(QRgb(s.fg)));
            if (s.bg != kNoColour) l->setBackground(QColor::fromRgb(QRgb(s.bg)));
            l->setAlignment(s.align);
            l->setRaised(s.raised);
            l->setWordWrap(s.wrap);
            return l;
        }
        case UnitKind::CountBox: {
            auto* e = new CountBox(parent);
            e->setText(text);
            return e;
        }
        case UnitKind::TabControl:
            return new TabControl(parent);
        case UnitKind::DrawPanel: {
            auto* d = new DrawPanel(parent);
            d->setPicture(picture(s.pictures[0]));
            return d;
        }
        case UnitKind::PictureBox: {
            auto* l = new QLabel(parent);
            l->setPixmap(picture(s.pictures[0]));
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            return l;
        }
        case UnitKind::ReadOnlyText: {
            auto* t = new QPlainTextEdit(parent);
            t->setReadOnly(true);
            t->setFrameShape(QFrame::NoFrame);
            t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            t->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            t->setPlainText(text);
            setColours(t, s, QPalette::Text, QPalette::Base);
            // The selection is hidden while the box has no focus.
            QPalette pal = t->palette();
            pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Base));
            pal.setColor(QPalette::Inactive, QPalette::HighlightedText, pal.color(QPalette::Text));
            t->setPalette(pal);
            return t;
        }
        case UnitKind::ComboBox: {
            auto* c = new QComboBox(parent);
            setColours(c, s, QPalette::Text, QPalette::Base);
            return c;
        }
        case UnitKind::RadioButton: {
            auto* r = new QRadioButton(text, parent);
            r->setChecked(s.checked);
            setColours(r, s, QPalette::WindowText, QPalette::Window);
            fillBackground(r, s);
            return r;
        }
        case UnitKind::ChoiceButton: {
            auto* b = new ChoiceButton(parent);
            b->setText(text);
            b->setChecked(s.checked);
            b->setTextColor(QColor::fromRgb(QRgb(s.fg)));
            b->setAlignment(s.align);
            return b;
        }
        case UnitKind::GroupBox: {
            auto* g = new QGroupBox(text, parent);
            setColours(g, s, QPalette::WindowText, QPalette::Window);
            // The group box title and its text both take the foreground colour; the second call
            // sets Window to the background again, which changes nothing.
            setColours(g, s, QPalette::Text, QPalette::Window);
            fillBackground(g, s);
            // This runs after the colours are set, so the Active brushes it copies already hold
            // the row's colours.
            keepLookWhenDisabled(g);
            return g;
        }
        case UnitKind::ClockPanel:
            return new ClockPanel(parent);
        case UnitKind::SheetGrid:
            return new SheetGrid(parent);
        case UnitKind::SheetSource:
            return new SheetSource(parent);
        case UnitKind::SheetProvider:
            return new SheetProvider(parent);
        case UnitKind::FramedPanel: {
            auto* d = new FramedPanel(parent);
            d->setPicture(picture(s.pictures[0]));
            return d;
        }
    }
    // Reached only for a kind with no case above; the message names the row.
    rt::fatal(std::string("unit ") + s.name + " has no kind");
}

}  // namespace

// The message reads "no unit NAME (KIND) in CLASS OBJECTNAME", naming the kind that was asked for
// and the window that was searched.
void missingUnit(const QObject* window, const char* name, const char* kind) {
    rt::fatal(std::string("no unit ") + name + " (" + kind + ") in " +
              window->metaObject()->className() + " " + window->objectName().toStdString());
}

void buildUnits(QWidget* window, std::span<const UnitSpec> units) {
    for (const UnitSpec& s : units) {
        // The parent is resolved before the widget is made, so a child row placed before its
        // parent fails here.
        QWidget* parent = parentOf(window, s);
        QWidget* w = make(s, parent);
        // Naming the widget at once lets later rows in the same table find it as their parent.
        w->setObjectName(QString::fromUtf8(s.name));
        QFont font = makeFont(s.font);
        // A positive point size overrides the size from the font spec; 0 keeps the spec's size.
        if (s.points > 0) font.setPointSizeF(s.points);
        w->setFont(font);
        w->setGeometry(s.x, s.y, s.w, s.h);
        // The client is fitted after setGeometry, so it takes the panel's final size.
        if (auto* panel = qobject_cast<FramedPanel*>(w)) panel->fitClient();
        // Hiding comes last, after the widget is fully set up.
        if (s.hidden) w->hide();
    }
}

}  // namespace pf
