// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Poligonal de escritura": an old deed's sides typed or pasted into a table,
// the start vertex, the deed's date and north; the traverse calculated by the
// core as pexal-cli poligonal does it, shown as the report's tables, the
// drawing of the figure and the report; exported as the report, CSV, the
// memorial or GIS files.

#include "desenho/DesenhoPoligonal.h"
#include "ponto/Poligonal.h"

#include <QDialog>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class GuiCaixaModelo;
class GuiCalculoPoligonal;
class GuiTabelaLados;
class QCheckBox;
class QComboBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTableWidget;
class TForm1;

// The figure painted to the widget's size.
class GuiQuadroPoligonal : public QWidget {
    Q_OBJECT
public:
    explicit GuiQuadroPoligonal(QWidget* parent = nullptr);
    std::optional<pexal::ResultadoPoligonal> Resultado;
    pexal::OpcoesDesenhoPoligonal Opcoes;

protected:
    void paintEvent(QPaintEvent* evento) override;
};

class GuiJanelaPoligonal : public QDialog {
    Q_OBJECT
public:
    explicit GuiJanelaPoligonal(QWidget* parent = nullptr);
    ~GuiJanelaPoligonal() override;

    // What the boxes ask for, as the core takes it. Throws ErroPexal naming
    // the box or the table's row that is wrong.
    pexal::PedidoPoligonal Pedido() const;

    // The result shown: the last one calculated (an error keeps it); none before.
    const std::optional<pexal::ResultadoPoligonal>& Resultado() const;
    // The report of the result shown, as pexal-cli poligonal writes it.
    std::string Relatorio() const;
    // Writes the result shown to `arquivo`: by its extension CSV (.csv) or a
    // GIS file (.gpkg .geojson .json .kml .shp), else the memorial when
    // `memorial`, else the report. Throws ErroPexal.
    void Grava(const QString& arquivo, bool memorial) const;
    // Whether this build writes GIS files.
    static bool GravaSig();

    GuiTabelaLados* TabelaLados = nullptr;
    QComboBox* CaixaPartida = nullptr;   // E/N on the zone, or latitude/longitude
    QLineEdit* CaixaY = nullptr;         // N (m) or latitude
    QLineEdit* CaixaX = nullptr;         // E (m) or longitude
    QLineEdit* CaixaVerticeInicial = nullptr;
    QComboBox* CaixaDatum = nullptr;
    QComboBox* CaixaFuso = nullptr;      // "Do vértice", then zones 18 to 25
    QComboBox* CaixaHemisferio = nullptr;
    QLineEdit* CaixaAltitude = nullptr;
    QComboBox* CaixaNorteRumos = nullptr; // magnético, verdadeiro, quadrícula, desconhecido
    QLineEdit* CaixaDataEscritura = nullptr;
    QLineEdit* CaixaDataAtual = nullptr;
    QComboBox* CaixaModelo = nullptr;
    QCheckBox* MarcaCompensar = nullptr;
    QCheckBox* MarcaDistanciasQuadricula = nullptr;
    QComboBox* CaixaNorteMemorial = nullptr;
    QPushButton* BotaoCalcular = nullptr;
    QPushButton* BotaoExportar = nullptr;
    QComboBox* CaixaLeitura = nullptr;    // which reading of an unknown north
    QCheckBox* MarcaFiguraCompensada = nullptr;
    QTabWidget* Abas = nullptr;
    QTableWidget* TabelaResultado = nullptr; // the report's table of sides
    QTableWidget* TabelaVertices = nullptr;
    GuiQuadroPoligonal* Quadro = nullptr;
    QPlainTextEdit* TextoRelatorio = nullptr;
    QLabel* RotuloFechamento = nullptr;
    QStatusBar* Barra = nullptr;
    QFileDialog* SaveDialog = nullptr;

signals:
    // A calculation ended, with a result or an error.
    void Calculado();

public slots:
    // Reads the boxes and starts the calculation; a refused box or row is
    // named in the status bar (the row selected), the last result kept.
    void Calcula();
    // Asks for a file and writes the result; a failure is shown in a box.
    void Exporta();

private:
    void Terminado();
    void MostraLeitura();
    void AjustaPartida();
    void Marca(QWidget* caixa);

    std::unique_ptr<GuiCaixaModelo> modelos_;
    GuiCalculoPoligonal* calculo_ = nullptr;
    QLabel* rotuloY_ = nullptr;
    QLabel* rotuloX_ = nullptr;
    QLabel* aviso_ = nullptr;
    std::vector<std::string> notas_;
    QWidget* marcada_ = nullptr;
};

// The main window's traverse window, created on first use and shown.
GuiJanelaPoligonal* AbrePoligonal(TForm1& principal);
