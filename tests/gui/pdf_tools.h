// Reading a PDF back with poppler's command-line tools (pdfinfo, pdftotext, pdfimages).
#pragma once

#include <QProcess>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace pdf {

// The tool's standard output as UTF-8 text; empty when it could not run or failed.
inline QString run(const QString& tool, const QStringList& arguments) {
    QProcess p;
    p.start(tool, arguments);
    if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        p.kill();
        p.waitForFinished(1000);
        qWarning("%s failed: %s", qPrintable(tool), p.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QString info(const QString& file) { return run(QStringLiteral("pdfinfo"), {file}); }

// The text laid out as on the page, one printed line a line.
inline QString text(const QString& file) {
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
}

// The text of the first page inside `area`, given in points from the paper's top-left corner.
inline QString textIn(const QString& file, const QRectF& area) {
    const auto n = [](double v) { return QString::number(qRound(v)); };
    return run(QStringLiteral("pdftotext"),
               {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-x"), n(area.x()),
                QStringLiteral("-y"), n(area.y()), QStringLiteral("-W"), n(area.width()),
                QStringLiteral("-H"), n(area.height()), file, QStringLiteral("-")});
}

// One line per stored image: its width, height and encoding ("image" is Flate, "jpeg" DCT).
struct Image {
    int width = 0;
    int height = 0;
    QString encoding;
};

inline QList<Image> images(const QString& file) {
    QList<Image> list;
    const QStringList lines =
        run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file}).split(u'\n');
    // Two heading lines, then: page num type width height color comp bpc enc ...
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList f = lines[i].simplified().split(u' ');
        if (f.size() < 9) continue;
        list.append({f[3].toInt(), f[4].toInt(), f[8]});
    }
    return list;
}

}  // namespace pdf
