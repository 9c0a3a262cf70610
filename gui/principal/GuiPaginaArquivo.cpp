// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/principal/GuiPaginaArquivo.h"

#include "geomag/DataParaAno.h"
#include "gis/FormatoSaida.h"
#include "modulos/Modulos.h"
#include "gui/comum/GuiCaixaModelo.h"
#include "gui/comum/GuiErros.h"
#include "gui/janelas/TForm1.h"
#include "gui/principal/GuiExecucaoLote.h"
#include "lote/Lote.h"
#include "lote/NomeSaida.h"
#include "text/Numeros.h"
#include "ui_TForm1.h"
#include "gui/comum/GuiFormato.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

using namespace pexal;

namespace {

QString Texto(const std::string& utf8) {
    return QString::fromStdString(utf8);
}
std::string Utf8(const QString& texto) {
    return texto.toStdString();
}

// The item that a combo box's text names; -1 for typed text that names none.
int IndiceItem(const QComboBox* caixa) {
    return caixa->findText(caixa->currentText(), Qt::MatchFixedString);
}
// The format box: packed angles as its second item, else degrees, minutes, seconds.
FormatoAngulo FormatoDaCaixa(const QComboBox* caixa) {
    return IndiceItem(caixa) == 1 ? FormatoAngulo::Compacto : FormatoAngulo::Gms;
}
// The third item: a spreadsheet or GIS CSV whose header names the columns.
bool EntradaCsvDaCaixa(const QComboBox* caixa) {
    return IndiceItem(caixa) == 2;
}
// The result's format: by the extension of a name the user chose (.csv .gpkg
// .geojson .kml .shp), else the result file; a name made from the input's
// keeps the result file.
FormatoSaidaLote FormatoDaSaida(const QString& nome, bool escolhido) {
    if (!escolhido)
        return FormatoSaidaLote::Texto;
    return FormatoDaExtensao(Utf8(nome)).value_or(FormatoSaidaLote::Texto);
}

QString Numero(std::uint64_t valor) {
    return Texto(NumeroParaTexto(FormatoJanela(), 0, true, static_cast<double>(valor)));
}

QString Pontos(std::uint64_t pontos) {
    return Numero(pontos) + (pontos == 1 ? QStringLiteral(" ponto gravado")
                                         : QStringLiteral(" pontos gravados"));
}

} // namespace

GuiPaginaArquivo::GuiPaginaArquivo(TForm1& janela, Ui::TForm1& ui, EstadoCalculo& estado)
    : janela_(janela), ui_(ui), estado_(estado),
      lote_(std::make_unique<ExecucaoLote>(ui.Memo1, ui.ProgressBar1)) {
    // The result name follows the input name until the user types one.
    connect(ui_.Edit18, &QLineEdit::textEdited, this, [this](const QString& entrada) {
        if (!saidaEditada_)
            ui_.Edit19->setText(entrada.trimmed().isEmpty() ? QString()
                                                            : Texto(NomeSaida(Utf8(entrada))));
    });
    connect(ui_.Edit19, &QLineEdit::textEdited, this,
            [this](const QString& saida) { saidaEditada_ = !saida.isEmpty(); });
    // A CSV input names its columns in its first line: no header choice.
    connect(ui_.ComboBox3, &QComboBox::currentIndexChanged, this,
            [this] { ui_.CheckBox1->setEnabled(!EntradaCsvDaCaixa(ui_.ComboBox3)); });
    connect(ui_.BtCancelar, &QPushButton::clicked, this, &GuiPaginaArquivo::Interrompe);
    connect(lote_.get(), &ExecucaoLote::Terminado, this, &GuiPaginaArquivo::Terminado);
}

GuiPaginaArquivo::~GuiPaginaArquivo() = default;

bool GuiPaginaArquivo::EmAndamento() const {
    return lote_->EmAndamento();
}

void GuiPaginaArquivo::Interrompe() {
    lote_->Interrompe();
    ui_.StatusBar1->showMessage(QStringLiteral("Interrompendo o cálculo…"));
}

void GuiPaginaArquivo::Inicia(TipoCoordenada tipo, Hemisferio hemisferio,
                              const GuiCaixaModelo& modelos) {
    ConfiguracaoLote config;
    config.ArquivoEntrada = Utf8(ui_.Edit18->text());
    config.ArquivoSaida = Utf8(ui_.Edit19->text());
    config.DataCalculo = estado_.DataCalculo;
    config.Separadores = estado_.Formato;
    config.ComCabecalho = ui_.CheckBox1->isChecked();
    config.Formato = FormatoDaCaixa(ui_.ComboBox3);
    config.EntradaCsv = EntradaCsvDaCaixa(ui_.ComboBox3);
    config.Datum = estado_.Datum;
    config.Tipo = tipo;
    config.Hemisferio = hemisferio;
    config.MeridianoCentral = estado_.MeridianoCentral;
    config.ContinuarAposErro = ui_.CheckBox2->isChecked();
    config.Codificacao = ui_.CheckBox3->isChecked() ? CodificacaoSaida::Utf8
                                                    : CodificacaoSaida::Windows1252;
    const QString saida = ui_.Edit19->text();
    // The question names a read-only result; a yes is leave to replace it.
    config.SubstituiSomenteLeitura = true;
    if (QFileInfo(saida).isFile() && !janela_.ConfirmaSubstituicao(saida)) {
        ui_.StatusBar1->showMessage(QStringLiteral("Cálculo não feito: o arquivo ") + saida +
                                    QStringLiteral(" foi mantido."));
        return;
    }
    const ModeloCampo& campo = modelos.ModeloDoAno(AnoDaData(config.DataCalculo));
    ui_.ProgressBar1->setRange(0, 100);
    saidaDoLote_ = saida;
    modeloDoLote_ = Texto(campo.Nome);
    lote_->Inicia(config, FormatoDaSaida(saida, saidaEditada_), campo, janela_.ConfirmaAviso);
    Marca(true);
    ui_.StatusBar1->showMessage(QStringLiteral("Calculando ") +
                                QFileInfo(ui_.Edit18->text()).fileName() + QStringLiteral("…"));
}

// While a run goes on, the controls that set it are disabled and Cancelar is
// enabled; the focus goes from Calcular to Cancelar and back.
void GuiPaginaArquivo::Marca(bool emAndamento) {
    if (emAndamento) {
        ui_.BtCancelar->setEnabled(true);
        if (ui_.Button1->hasFocus())
            ui_.BtCancelar->setFocus(Qt::OtherFocusReason);
    }
    for (QWidget* controle : std::initializer_list<QWidget*>{
             ui_.ComboBox1, ui_.MaskEdit1, ui_.BtCalendar, ui_.ComboBox2, ui_.Edit1,
             ui_.ComboBox4, ui_.ComboBox5, ui_.Edit18, ui_.Button9, ui_.Edit19, ui_.Button10,
             ui_.CheckBox1, ui_.CheckBox2, ui_.CheckBox3, ui_.ComboBox3, ui_.Button1})
        controle->setEnabled(!emAndamento);
    ui_.CheckBox1->setEnabled(!emAndamento && !EntradaCsvDaCaixa(ui_.ComboBox3));
    emit Andamento(emAndamento);
    if (!emAndamento) {
        if (ui_.BtCancelar->hasFocus())
            ui_.Button1->setFocus(Qt::OtherFocusReason);
        ui_.BtCancelar->setEnabled(false);
    }
}

// The end of a run: the error that stopped it, or the summary of the refused
// lines; in the status bar how many points went to which file, in how long, or
// where the run was stopped.
void GuiPaginaArquivo::Terminado() {
    Marca(false);
    ui_.StatusBar1->clearMessage();
    const ResultadoLote& resultado = lote_->Resultado();
    const QString nome = QFileInfo(saidaDoLote_).fileName();
    if (lote_->Falha()) {
        ExecutaTratador(janela_.RelataErro, [this] { std::rethrow_exception(lote_->Falha()); });
    } else {
        if (resultado.Pontos > 0)
            estado_.Convergencia = resultado.Convergencia;
        if (const QString resumo = lote_->ResumoRecusadas(); !resumo.isEmpty())
            janela_.RelataErro(resumo);
        if (const QString avisos = lote_->TextoAvisos(); !avisos.isEmpty())
            janela_.RelataErro(avisos);
        if (resultado.Fim == FimLote::Concluido)
            ui_.StatusBar1->showMessage(
                Pontos(resultado.Pontos) + QStringLiteral(" em ") +
                Texto(NumeroParaTexto(FormatoJanela(), 1, true, lote_->Duracao().count())) +
                QStringLiteral(" s em ") + nome + QStringLiteral(", com o modelo ") +
                modeloDoLote_);
        else if (resultado.Fim == FimLote::Interrompido && !resultado.Parcial.empty())
            ui_.StatusBar1->showMessage(
                QStringLiteral("Cálculo interrompido após a linha ") + Numero(resultado.Linha) +
                QStringLiteral(": ") + Pontos(resultado.Pontos) + QStringLiteral(" em ") +
                QFileInfo(Texto(resultado.Parcial)).fileName() + QStringLiteral("; ") + nome +
                QStringLiteral(" não foi alterado."));
        else if (resultado.Fim == FimLote::Interrompido)
            ui_.StatusBar1->showMessage(QStringLiteral("Cálculo interrompido antes do primeiro "
                                                       "ponto; ") +
                                        nome + QStringLiteral(" não foi alterado."));
        else
            ui_.StatusBar1->showMessage(QStringLiteral("Cálculo cancelado no aviso de validade "
                                                       "do modelo; ") +
                                        nome + QStringLiteral(" não foi alterado."));
    }
    if (lote_->Falha() || resultado.Fim != FimLote::Concluido) // nothing was completed
        ui_.ProgressBar1->setValue(ui_.ProgressBar1->minimum());
    if (fecharAoTerminar_) {
        fecharAoTerminar_ = false;
        janela_.close();
    }
}

bool GuiPaginaArquivo::SeguraFechamento(QCloseEvent* evento) {
    if (!lote_->EmAndamento())
        return false;
    evento->ignore();
    if (fecharAoTerminar_ || !janela_.ConfirmaInterrupcao())
        return true;
    if (!lote_->EmAndamento()) { // it ended during the question
        evento->accept();
        return true;
    }
    fecharAoTerminar_ = true;
    Interrompe();
    return true;
}

// The file dialogs are made on first use: Qt's own dialog lists the current
// folder, with each file's type, when it is created, a long wait at start-up.
void GuiPaginaArquivo::CriaDialogos() {
    if (janela_.OpenDialog1)
        return;
    QFileDialog* abrir = new QFileDialog(&janela_);
    abrir->setAcceptMode(QFileDialog::AcceptOpen);
    abrir->setFileMode(QFileDialog::AnyFile);
    abrir->setNameFilters({QStringLiteral("Arquivo de Texto (*.txt *.Asc *.Csv)"),
                           QStringLiteral("Todos os Arquivos (*)")});
    QFileDialog* salvar = new QFileDialog(&janela_);
    salvar->setAcceptMode(QFileDialog::AcceptSave);
    salvar->setFileMode(QFileDialog::AnyFile);
    salvar->setOption(QFileDialog::DontConfirmOverwrite);
    // The extension chosen sets the result's format. Without the GIS module,
    // text and CSV only, and the dialog's title says why.
    QStringList filtros{QStringLiteral("Arquivo de Texto (*.Txt *.Asc)"),
                        QStringLiteral("CSV para planilha (*.csv)")};
    if (ModuloGisPresente())
        filtros << QStringLiteral("GeoPackage (*.gpkg)") << QStringLiteral("GeoJSON (*.geojson)")
                << QStringLiteral("KML (*.kml)") << QStringLiteral("Shapefile (*.shp)");
    else
        salvar->setWindowTitle(QStringLiteral("Arquivo de resultado: texto ou CSV (formatos de "
                                              "SIG: ") +
                               QString::fromUtf8(MotivoSemSig()) + QStringLiteral(")"));
    salvar->setNameFilters(filtros);
    connect(salvar, &QFileDialog::filterSelected, salvar, [salvar](const QString& filtro) {
        const qsizetype inicio = filtro.indexOf(QStringLiteral("(*.")) + 3;
        salvar->setDefaultSuffix(filtro.mid(inicio, filtro.indexOf(u' ', inicio) < 0
                                                        ? filtro.indexOf(u')', inicio) - inicio
                                                        : filtro.indexOf(u' ', inicio) - inicio));
    });
#ifndef Q_OS_WIN
    // Qt's own dialog matches the filters regardless of case, as Windows does
    // ("PONTOS.TXT" is a text file too); native dialogs elsewhere may not.
    abrir->setOption(QFileDialog::DontUseNativeDialog);
    salvar->setOption(QFileDialog::DontUseNativeDialog);
#endif
    janela_.OpenDialog1 = abrir;
    janela_.SaveDialog1 = salvar;
}

void GuiPaginaArquivo::EscolheEntrada() {
    CriaDialogos();
    QFileDialog* abrir = janela_.OpenDialog1;
    if (abrir->exec() != QDialog::Accepted || abrir->selectedFiles().isEmpty())
        return;
    const QString nome = QDir::toNativeSeparators(abrir->selectedFiles().constFirst());
    ui_.Edit18->setText(nome);
    ui_.Edit19->setText(Texto(NomeSaida(Utf8(nome))));
    saidaEditada_ = false;
}

void GuiPaginaArquivo::EscolheSaida() {
    CriaDialogos();
    QFileDialog* salvar = janela_.SaveDialog1;
    salvar->selectFile(ui_.Edit19->text());
    if (salvar->exec() != QDialog::Accepted || salvar->selectedFiles().isEmpty())
        return;
    ui_.Edit19->setText(QDir::toNativeSeparators(salvar->selectedFiles().constFirst()));
    saidaEditada_ = true;
}
