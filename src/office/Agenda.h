#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace context {
struct AppContext;
}
namespace office {

// The telephone book: names with two telephones, a mobile and an e-mail address. A name
// chosen from the list (or found by part of it) can be changed or deleted; "Novo" starts
// a new entry. Names are kept in upper case.
class Agenda {
public:
    static inline const QString caption = QStringLiteral("Agenda telefônica");

    explicit Agenda(context::AppContext& ctx);

    QString txtNome, txtFone1, txtFone2, txtCelular, txtEmail;
    QString txtProcura;        // part of a name: the list shows only the names holding it
    QList<QStringList> grdLst; // Nome, Fone1, Fone2, Celular, Email, by name
    QString lblVazio;          // "Nenhum registro encontrado" when a search found no one
    QString focus;             // control to focus after an event ("TxtNome"), empty: leave it

    // The entry on the screen: its Sequencia, 0 for a new one.
    qint64 sequencia() const { return sequencia_; }

    void load();                // the whole list, then a new entry
    void btnNovo();             // clears the fields for a new entry
    void leaveTxtNome();        // upper case
    void changeTxtProcura();    // the list narrows to the names holding the text
    void chooseGrdLst(int row); // that entry comes up for changing or deleting
    // Adds the new entry or stores the changes of the chosen one; false when refused.
    bool btnGravar();
    void btnExcluir();

private:
    void refreshList();

    context::AppContext& ctx_;
    qint64 sequencia_ = 0;
    QList<qint64> listed_; // Sequencia of each grdLst row
};

} // namespace office
