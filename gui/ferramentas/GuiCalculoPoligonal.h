// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A deed's traverse calculated off the window's thread: the model folders
// read, the declinations of the chosen model and the core's traverse, as
// pexal-cli poligonal does; the window gets Terminado when it is done.

#include "ponto/Poligonal.h"

#include <QObject>
#include <QString>
#include <optional>
#include <string>
#include <vector>

class QThread;

struct PoligonalCalculada {
    std::optional<pexal::ResultadoPoligonal> Resultado; // none after an error
    std::vector<std::string> Notas;  // the models used, for the report
    std::vector<std::string> Avisos; // dates outside their model's span
    QString Erro;
};

class GuiCalculoPoligonal : public QObject {
    Q_OBJECT
public:
    explicit GuiCalculoPoligonal(QObject* parent = nullptr);
    // Waits for a calculation still running.
    ~GuiCalculoPoligonal() override;

    // Starts the calculation of `pedido` with the model `escolha` ("automatico"
    // or a model's name); false, nothing started, while one is running.
    bool Inicia(const pexal::PedidoPoligonal& pedido, const std::string& escolha);
    bool Ocupado() const { return linha_ != nullptr; }
    // What the last calculation gave; valid from Terminado on.
    const PoligonalCalculada& Ultima() const { return ultima_; }

signals:
    void Terminado();

private:
    QThread* linha_ = nullptr;
    PoligonalCalculada ultima_;
};
