#pragma once

#include <QByteArray>
#include <QString>

#include <array>

namespace context {
class Workstation;
}

namespace sales {

// The receipt layout of this workstation, file Cupom.cfg of the workstation folder: one
// record of 122 bytes, little-endian 16-bit integers and the closing message in
// Windows-1252, so a file from a Windows workstation reads the same:
//
//   0  P0  width of the customer's "CNPJ/CPF: " field
//   2  P1, 4 P2  kept and edited, not printed
//   6  P3  line width in characters
//   8  P4  description column (70 or more: P4 − 20 and a reference column of 20)
//  10  P5  quantity column, 12 P6 unit column, 14 P7 unit price column
//  16  the closing message, 100 bytes padded with blanks
// 116  P8  empty lines fed after the receipt
// 118  P9  left margin in blanks
// 120  condensed printing (1)
//
// Only the first record is used; whatever follows it in the file is kept as it is.
struct ReceiptLayout {
    static constexpr int recordSize = 122;
    static constexpr int messageSize = 100;
    static inline const QString defaultMessage = QStringLiteral("OBRIGADO PELA PREFERÊNCIA, VOLTE SEMPRE!");
    static inline const QString fileName = QStringLiteral("Cupom.cfg");

    std::array<qint16, 10> p{29, 22, 23, 53, 26, 6, 4, 8, 5, 0}; // P0 to P9
    QString message = defaultMessage;                            // blanks trimmed
    qint16 condensado = 1;

    bool condensed() const { return condensado != 0; }
    bool operator==(const ReceiptLayout&) const = default;

    // What a workstation without the file prints with.
    static ReceiptLayout defaults() { return {}; }
    // The values the layout screen restores on request (not quite the defaults above).
    static ReceiptLayout restored();

    static QString filePath(const context::Workstation& workstation);
    // The layout in the file; the defaults when there is no file or it is empty. A record
    // cut short reads its missing bytes as zeros, as the database upgrade completes one.
    static ReceiptLayout read(const QString& path);
    static ReceiptLayout fromBytes(const QByteArray& record);
    // The 122-byte record.
    QByteArray toBytes() const;
    // Writes the record over the first one of the file (through a temporary file renamed
    // over it); false with the reason in *error on failure, the old file then intact.
    bool write(const QString& path, QString* error = nullptr) const;
};

} // namespace sales
