/*
 * Builds an .xlsx workbook with libxlsxwriter in a temporary file beside the target and renames it
 * over the target when close succeeds. The constructor reserves the temporary file and opens the
 * workbook in constant-memory mode. In that mode rows are flushed as soon as a later row starts,
 * so writable forbids going back up. Every writing method first passes through writable, which
 * refuses the call once error_ is set. fail keeps only the first message, and format caches one
 * lxw_format per bold and decimals pair.
 */
#include "output/XlsxFile.h"

#include "store/FileProblem.h"
#include "store/ShownPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace output {

namespace {

// The longest text a cell holds.
constexpr qsizetype maxText = 32767;

QString cannotWrite(const QString& file, const QString& why) {
    return QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(store::ShownPath(file), why);
}

// Control characters cannot stand in the file's XML: they become blanks (tabs and line
// breaks stay).
QString cellText(const QString& text) {
    // The text is cut to a cell's limit before the control characters are replaced.
    QString clean = text.left(maxText);
    for (QChar& c : clean)
        if (c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\n')) c = QLatin1Char(' ');
    return clean;
}

} // namespace

XlsxFile::XlsxFile(const QString& file) : file_(file) {
    // The temporary file is made beside the target, so the rename at the end stays on one
    // file system; it is reserved here and written over when the workbook closes.
    const QFileInfo target(file);
    // The XXXXXX is filled in by QTemporaryFile, and the leading dot keeps the reserved name
    // hidden on Unix.
    QTemporaryFile reserved(target.absoluteDir().filePath(QStringLiteral(".tolv-XXXXXX.xlsx")));
    // The file must outlive this QTemporaryFile object, because libxlsxwriter reopens it by name.
    // The destructor or the rename disposes of it.
    reserved.setAutoRemove(false);
    if (!reserved.open()) {
        fail(cannotWrite(file, store::FileProblem(file, true, reserved.errorString())));
        return;
    }
    temporary_ = reserved.fileName();
    reserved.close();
    lxw_workbook_options options{};
    // In libxlsxwriter's constant-memory mode, finished rows go straight to disk instead of being
    // held in memory.
    options.constant_memory = 1;
    workbook_ = workbook_new_opt(QFile::encodeName(temporary_).constData(), &options);
    if (!workbook_) fail(cannotWrite(file, QStringLiteral("memória insuficiente")));
}

XlsxFile::~XlsxFile() {
    // The workbook is only still set here when close was never reached or stopped before
    // workbook_close.
    if (workbook_) lxw_workbook_free(workbook_);
    // temporary_ is cleared after a successful rename, so the finished spreadsheet is not deleted.
    if (!temporary_.isEmpty()) QFile::remove(temporary_);
}

void XlsxFile::fail(const QString& why) {
    // Later failures are usually consequences of the first one, so the first message is the one
    // shown.
    if (error_.isEmpty()) error_ = why;
}

bool XlsxFile::addSheet(const QString& name) {
    if (!ok()) return false;
    QString clean = name.left(LXW_SHEETNAME_MAX);
    for (QChar& c : clean)
        if (QStringLiteral("[]:*?/\\").contains(c)) c = QLatin1Char('-');
    const QByteArray utf8 = clean.toUtf8();
    // A name of only blanks is refused here. workbook_validate_sheet_name also rejects a name
    // already used in this workbook.
    if (clean.trimmed().isEmpty() ||
        workbook_validate_sheet_name(workbook_, utf8.constData()) != LXW_NO_ERROR) {
        fail(cannotWrite(file_, QStringLiteral("nome de planilha inválido ou repetido (%1)").arg(name)));
        return false;
    }
    sheet_ = workbook_add_worksheet(workbook_, utf8.constData());
    // Each sheet starts again at row 0 for the top-to-bottom rule.
    lastRow_ = 0;
    if (!sheet_) fail(cannotWrite(file_, QStringLiteral("a planilha %1 não pôde ser criada").arg(name)));
    return sheet_ != nullptr;
}

bool XlsxFile::writable(int row, int column) {
    if (!ok()) return false;
    if (!sheet_) {
        fail(cannotWrite(file_, QStringLiteral("nenhuma planilha foi criada")));
        return false;
    }
    if (row < 0 || row >= maxRows) {
        fail(cannotWrite(file_, QStringLiteral("a planilha passa do limite de 1.048.576 linhas")));
        return false;
    }
    if (column < 0 || column >= maxColumns) {
        fail(cannotWrite(file_, QStringLiteral("a planilha passa do limite de 16.384 colunas")));
        return false;
    }
    // Writing the row already being filled stays allowed, because only rows above lastRow_ are
    // refused.
    if (row < lastRow_) {
        fail(cannotWrite(file_, QStringLiteral("a linha %1 veio depois da linha %2; as linhas são gravadas "
                                               "de cima para baixo")
                                    .arg(row + 1)
                                    .arg(lastRow_ + 1)));
        return false;
    }
    return true;
}

void XlsxFile::setColumnWidth(int column, double characters) {
    // Passing lastRow_ makes the row checks pass, so only the sheet and column are checked. Widths
    // are clamped to 0–255 characters.
    if (!writable(lastRow_, column)) return;
    worksheet_set_column(sheet_, static_cast<lxw_col_t>(column), static_cast<lxw_col_t>(column),
                         std::clamp(characters, 0.0, 255.0), nullptr);
}

void XlsxFile::freezeRows(int rows) {
    // A count of zero or less freezes nothing and is not an error.
    if (!writable(lastRow_, 0) || rows <= 0) return;
    if (rows >= maxRows) {
        fail(cannotWrite(file_, QStringLiteral("a planilha passa do limite de 1.048.576 linhas")));
        return;
    }
    worksheet_freeze_panes(sheet_, static_cast<lxw_row_t>(rows), 0);
}

lxw_format* XlsxFile::format(bool bold, int decimals) {
    const auto key = std::make_pair(bold, decimals);
    // The same pair always yields the same format, so each combination is added to the workbook
    // only once.
    if (const auto it = formats_.find(key); it != formats_.end()) return it->second;
    lxw_format* made = nullptr;
    // A plain text cell (not bold, decimals -1) gets a null format, which libxlsxwriter writes
    // with its default format. The null result is cached like any other.
    if (bold || decimals >= 0) {
        made = workbook_add_format(workbook_);
        if (bold) format_set_bold(made);
        if (decimals >= 0) {
            const QByteArray pattern =
                decimals > 0 ? "#,##0." + QByteArray(decimals, '0') : QByteArray("#,##0");
            format_set_num_format(made, pattern.constData());
        }
    }
    formats_[key] = made;
    return made;
}

void XlsxFile::text(int row, int column, const QString& text, bool bold) {
    if (!writable(row, column)) return;
    // The row becomes the current one before the write, so rows above it are closed from now on.
    lastRow_ = row;
    const lxw_error e =
        worksheet_write_string(sheet_, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column),
                               cellText(text).toUtf8().constData(), format(bold, -1));
    if (e != LXW_NO_ERROR) fail(cannotWrite(file_, QString::fromUtf8(lxw_strerror(e))));
}

void XlsxFile::number(int row, int column, double value, int decimals, bool bold) {
    if (!writable(row, column)) return;
    // The row counts as started even when the value is not finite and nothing is written.
    lastRow_ = row;
    // A spreadsheet has no cell for a value that is no number: the cell stays empty.
    if (!std::isfinite(value)) return;
    const lxw_error e =
        worksheet_write_number(sheet_, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column), value,
                               format(bold, std::clamp(decimals, 0, 10)));
    if (e != LXW_NO_ERROR) fail(cannotWrite(file_, QString::fromUtf8(lxw_strerror(e))));
}

bool XlsxFile::close() {
    // A second call does nothing more and repeats the outcome of the first.
    if (closed_) return ok();
    closed_ = true;
    // The workbook is null only when the constructor failed, and that failure is already recorded
    // in error_.
    if (!workbook_) return false;
    // Even a file with nothing written gets one empty sheet, so the workbook is never closed
    // without one.
    if (ok() && !sheet_) addSheet(QStringLiteral("Planilha1"));
    if (!ok()) return false;
    const lxw_error e = workbook_close(workbook_);
    workbook_ = nullptr; // closing frees it, whatever the outcome
    if (e != LXW_NO_ERROR) {
        // Only a failure to create the file is explained as a file problem, with the target's
        // path. Other libxlsxwriter errors are shown in its own words.
        fail(cannotWrite(file_, e == LXW_ERROR_CREATING_XLSX_FILE
                                    ? store::FileProblem(file_, true, QString::fromUtf8(lxw_strerror(e)))
                                    : QString::fromUtf8(lxw_strerror(e))));
        return false;
    }
    // The temporary file was made readable by its owner only: the spreadsheet takes the
    // permissions of the file it replaces, or those of a new document.
    const QFileInfo target(file_);
    QFile::setPermissions(temporary_, target.exists() ? target.permissions()
                                                      : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                            QFileDevice::ReadGroup | QFileDevice::ReadOther);
    // rename() replaces the target in one step.
    if (std::rename(QFile::encodeName(temporary_).constData(), QFile::encodeName(file_).constData()) != 0) {
        // When the rename fails the target stays untouched, and the destructor removes the
        // temporary file.
        fail(cannotWrite(file_,
                         store::FileProblem(file_, true, QString::fromLocal8Bit(std::strerror(errno)))));
        return false;
    }
    // This marks the temporary file as gone, so the destructor does not delete the renamed target.
    temporary_.clear();
    return true;
}

} // namespace output
