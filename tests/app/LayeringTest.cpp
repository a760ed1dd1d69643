#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

// The core library is shared by the windowed program and the command line, and is tested
// without a display: nothing outside view/, widgets/ and app/ may include a Qt Widgets or
// Print Support header.
TEST(Layering, CoreUsesNoWidgetsOrPrintSupport) {
    const QString headers = QLibraryInfo::path(QLibraryInfo::HeadersPath);
    QSet<QString> forbidden;
    for (const char* module : {"QtWidgets", "QtPrintSupport"}) {
        const QDir dir(headers + QLatin1Char('/') + QLatin1String(module));
        ASSERT_TRUE(dir.exists()) << dir.path().toStdString();
        for (const QString& name : dir.entryList(QDir::Files)) {
            forbidden.insert(name);
            forbidden.insert(QLatin1String(module) + QLatin1Char('/') + name);
        }
        forbidden.insert(QLatin1String(module));
    }

    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*[<\"]([^>\"]+)[>\"]"),
                                            QRegularExpression::MultilineOption);
    const QString src = QStringLiteral(TOLV_SOURCE_DIR "/src");
    QStringList offenders;
    QDirIterator files(src, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = QDir(src).relativeFilePath(path);
        if (relative.startsWith(QLatin1String("app/")) || relative.startsWith(QLatin1String("widgets/")) ||
            relative.contains(QLatin1String("/view/")))
            continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (auto it = include.globalMatch(text); it.hasNext();) {
            const QString header = it.next().captured(1);
            if (forbidden.contains(header)) offenders << relative + QStringLiteral(": ") + header;
        }
    }
    EXPECT_TRUE(offenders.isEmpty()) << offenders.join(QLatin1Char('\n')).toStdString();
}
