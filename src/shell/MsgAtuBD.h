#pragma once

#include <QString>

namespace shell {

// The window shown while the database is being upgraded: what is happening, and the step
// the upgrade is at.
class MsgAtuBD {
public:
    static inline const QString caption = QStringLiteral("Atualização do Banco de Dados");

    QString lblMensagem = QStringLiteral("O Banco de Dados do TOLV está sendo atualizado agora, aguarde...\n"
                                         "Não execute nenhuma rotina nem saia do TOLV\n"
                                         "enquanto esta janela estiver ativa!\n"
                                         "Dependendo do tamanho do banco de dados\n"
                                         "esta rotina pode demorar vários minutos!");
    QString lblStatus; // "Atualizando banco de dados: 12"

    // The upgrade's progress text.
    void progress(const QString& text) { lblStatus = text; }
};

} // namespace shell
