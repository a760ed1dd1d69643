#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace context {

// The login values every screen reads: who is working, at which cash register, on which
// working date, and what the user may do. Filled by the login screen.
class Session {
public:
    // The permission columns of Vendedores, in the order of the users register.
    static const QStringList& permissionColumns();

    bool loggedIn() const { return !userCode_.isEmpty(); }
    const QString& userCode() const { return userCode_; }
    const QString& userName() const { return userName_; }
    const QString& caixa() const { return caixa_; }
    // Working date as dd/mm/yyyy: the date documents, lines and cash entries take.
    const QString& workingDate() const { return workingDate_; }
    // The working date, or today's when no login gave one (the command line, a test).
    QString workingDateOrToday() const;
    bool superUser() const { return superUser_; }
    // 1 allowed, 0 refused; an unknown column reads 0.
    int permission(const QString& column) const { return permissions_.value(column, 0); }
    bool can(const QString& column) const { return permission(column) != 0; }

    void setUser(const QString& code, const QString& name, const QString& caixa);
    void setWorkingDate(const QString& ddmmyyyy) { workingDate_ = ddmmyyyy; }
    void setSuperUser(bool on) { superUser_ = on; }
    void setPermission(const QString& column, int value) { permissions_[column] = value; }
    void clear();

private:
    QString userCode_;
    QString userName_;
    QString caixa_;
    QString workingDate_;
    bool superUser_ = false;
    QHash<QString, int> permissions_;
};

} // namespace context
