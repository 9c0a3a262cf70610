// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/ferramentas/GuiCalculoPoligonal.h"

#include "gui/comum/GuiFormato.h"

#include "gui/comum/GuiModelos.h"
#include "ponto/DeclinacoesDoModelo.h"

#include <QThread>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

using namespace pexal;

namespace {

PoligonalCalculada Calcula(const FormatoRegional& formato, const PedidoPoligonal& pedido,
                           const std::string& escolha, CatalogoModelos& catalogo) {
    PoligonalCalculada calculada;
    try {
        DeclinacoesDoModelo declinacoes(catalogo, escolha, pedido.Datum, pedido.Altitude);
        calculada.Resultado = CalculaPoligonal(formato, pedido, std::ref(declinacoes));
        calculada.Notas = declinacoes.NotasDosModelos();
        calculada.Avisos = declinacoes.Avisos();
    } catch (const std::exception& erro) { // ErroPexal and the library's own
        calculada.Resultado.reset();
        calculada.Erro = QString::fromUtf8(erro.what());
    }
    return calculada;
}

// A thread that runs one function (QThread::create is missing where Qt was
// built without std::future).
class LinhaDeCalculo : public QThread {
public:
    explicit LinhaDeCalculo(std::function<void()> corpo) : corpo_(std::move(corpo)) {}

protected:
    void run() override { corpo_(); }

private:
    std::function<void()> corpo_;
};

} // namespace

GuiCalculoPoligonal::GuiCalculoPoligonal(QObject* parent) : QObject(parent) {}

GuiCalculoPoligonal::~GuiCalculoPoligonal() {
    if (linha_) {
        linha_->wait();
        delete linha_;
    }
}

bool GuiCalculoPoligonal::Inicia(const PedidoPoligonal& pedido, const std::string& escolha) {
    if (linha_)
        return false;
    // The model folders are read here, on the window's thread (they depend on
    // the program's folder); the thread alone uses the catalogue afterwards.
    auto catalogo = std::make_shared<CatalogoModelos>(CatalogoDoAmbiente());
    auto calculada = std::make_shared<PoligonalCalculada>();
    // The thread gets the window's separators by value.
    linha_ = new LinhaDeCalculo([formato = FormatoJanela(), pedido, escolha, catalogo, calculada] {
        *calculada = Calcula(formato, pedido, escolha, *catalogo);
    });
    connect(linha_, &QThread::finished, this, [this, calculada] {
        ultima_ = std::move(*calculada);
        linha_->deleteLater();
        linha_ = nullptr;
        emit Terminado();
    });
    linha_->start();
    return true;
}
