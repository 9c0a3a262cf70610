// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A memo of text lines for a log that only grows: appending a line copies its
// bytes and nothing else. It keeps the last Limite() lines: older ones are
// dropped, and a first line says how many ("… 900.000 linhas anteriores
// omitidas …"), so a batch run of a million points keeps the memory of a
// hundred thousand lines. Only the lines in view are laid out (word-wrapped to
// the viewport's width) and painted. The vertical scroll bar counts lines: its
// value is the first line shown.
//
// The whole text is selected or nothing is; it is copied to the clipboard with
// Ctrl+C, Ctrl+Insert or the context menu, and Delete or Backspace with the
// whole text selected, or "Limpar" in the context menu, empties the memo.
// Other typing changes nothing.

#include <QAbstractScrollArea>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

class QMenu;

namespace pexal {

class MemoLinhas : public QAbstractScrollArea {
    Q_OBJECT
    // The whole text, lines separated by "\n"; settable from a Designer form.
    Q_PROPERTY(QString Texto READ Texto WRITE DefineTexto)

public:
    explicit MemoLinhas(QWidget* parent = nullptr);

    QString Texto() const;
    void DefineTexto(const QString& texto); // replaces every line; the selection goes
    qsizetype NumeroLinhas() const { return static_cast<qsizetype>(Linhas.size()); }
    QString Linha(qsizetype indice) const;
    bool TudoSelecionado() const { return Selecionado; }

    // The lines kept, the note of the dropped ones aside; at least 1. A lower
    // limit drops lines at the next append.
    static constexpr std::size_t LimitePadrao = 100000;
    std::size_t Limite() const { return LimiteLinhas; }
    void DefineLimite(std::size_t linhas);
    std::uint64_t Omitidas() const { return LinhasOmitidas; } // dropped since the last Limpa

    // Append at the end; a text holding "\n" becomes several lines, and the
    // selection goes. The scroll range and the painting catch up when the event
    // loop next runs, or at once with Atualiza().
    void AdicionaLinha(std::string_view utf8);
    void AdicionaLinha(const QString& linha);
    void AdicionaLinhas(const QStringList& linhas);

    // Brings the scroll range up to date and paints now, for callers that keep
    // the event loop waiting. The view follows the end when it was at the end.
    void Atualiza();

    void SelecionaTudo();
    void Copia() const; // the whole text, when it is selected
    void Limpa();

    // "Copiar", "Selecionar tudo" and "Limpar"; the caller owns the menu.
    QMenu* CriaMenuPadrao(QWidget* pai);

protected:
    bool event(QEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void contextMenuEvent(QContextMenuEvent* evento) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    static constexpr int Margem = 4; // pixels around the text, as in a text edit
    // Bytes of text per block: a block is filled and never moved, so a long
    // log neither copies what it holds nor touches fresh memory twice.
    static constexpr std::size_t TamanhoBloco = 64 * 1024;

    // Text bytes that are never moved; Ultima is the number (counted from the
    // first line appended since the last Limpa) of the last line in it.
    struct Bloco {
        std::unique_ptr<char[]> Bytes;
        std::uint64_t Ultima = 0;
    };

    char* Reserva(std::size_t bytes);
    void Acrescenta(std::string_view utf8);
    void Poda();
    void PedeAtualizacao();
    void AtualizaRolagem();
    qreal LarguraTexto() const;                  // pixels
    qreal AlturaTexto() const;                   // pixels
    qreal AlturaLinha(std::size_t indice) const; // pixels, wrapped to LarguraTexto()
    int PrimeiraLinhaDoFim() const;
    bool Rola(int tecla); // the scrolling keys; false for any other

    std::deque<Bloco> Blocos; // the text of every line kept, UTF-8
    char* Livre = nullptr;    // where the last block's free bytes begin
    std::size_t BytesLivres = 0;
    std::deque<std::string_view> Linhas; // each line in a block (the note in Nota), no line break
    std::size_t LimiteLinhas = LimitePadrao;
    std::uint64_t LinhasOmitidas = 0;
    std::uint64_t Acrescentadas = 0; // lines appended since the last Limpa, dropped ones included
    std::string Nota;                // the first line while lines were dropped
    bool Selecionado = false;
    bool AtualizacaoPedida = false; // lines came since the scroll range was last set
};

} // namespace pexal
