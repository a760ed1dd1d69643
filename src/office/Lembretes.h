#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace context {
struct AppContext;
}
namespace office {

// The yellow reminder notes of the main window's desk. Every note ever added keeps its slot:
// closing one only hides it. Lembretes.ini of the workstation folder holds slot n as record
// n+1 of 306 bytes: shown flag (-1 shown, 0 closed), left and top in twips, as little-endian
// 16-bit signed integers, then the text in Windows-1252, blank padded to 300 bytes.
class Lembretes {
public:
    struct Note {
        bool visible = true;
        int left = 0, top = 0; // twips
        QString text;
        bool operator==(const Note&) const = default;
    };

    static constexpr int recordSize = 306;
    static constexpr int textSize = 300;
    // Records read at most, so a huge damaged file cannot flood the desk.
    static constexpr int maxNotes = 1000;

    explicit Lembretes(context::AppContext& ctx);

    // Lembretes.ini in the workstation folder.
    QString filePath() const;

    QList<Note> notes; // slot n

    // The notes from Lembretes.ini: none when the file is missing; the records before the
    // first damaged one when it is damaged.
    void load();
    // Every slot to Lembretes.ini; false with the reason on failure.
    bool save(QString* error = nullptr);

    static QList<Note> readNotes(const QByteArray& bytes);
    QByteArray fileBytes() const;

    // A new, empty, shown note after the others, placed a little below and right of the last
    // one added; gives its slot.
    int btnLembrete();
    // The note's close button: hidden, its slot kept.
    void btnFecha(int slot);
    void changeTxtLembrete(int slot, const QString& text);
    void moveTo(int slot, int left, int top);

private:
    context::AppContext& ctx_;
};

} // namespace office
