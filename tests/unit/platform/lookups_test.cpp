// A unit looked up by a name that is not there, or of another kind, stops the program with a
// message naming it: a misspelt name cannot go unnoticed as a null pointer.
#include <gtest/gtest.h>

#include <QObject>
#include <QTimer>

#include "platform/layout.h"

namespace {

TEST(UnitLookupDeathTest, AMissingOrMistypedUnitStops) {
    QObject window;
    window.setObjectName(QStringLiteral("main"));
    auto* timer = new QTimer(&window);
    timer->setObjectName(QString::fromUtf8("时钟1"));
    EXPECT_EQ(pf::unit<QTimer>(&window, "时钟1"), timer);
    EXPECT_DEATH(pf::unit<QTimer>(&window, "时钟2"), "no unit 时钟2 \\(QTimer\\)");
    EXPECT_DEATH(pf::unit<QWidget>(&window, "时钟1"), "no unit 时钟1 \\(QWidget\\)");
}

}  // namespace
