// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window tests do to the real widgets, as a user does: find a
// control by its name, click into a box and type, choose a menu item, show a
// window; and the files they write and read back.

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QtTest>

namespace teste {

// A caption as drawn: the "&" before an underlined letter takes no room.
inline QString Visivel(QString texto) {
    return texto.remove(QLatin1Char('&'));
}

// The control of `janela` named `nome`; a missing one ends the test program.
template <class T> T* Controle(const QObject* janela, const char* nome) {
    T* controle = janela->findChild<T*>(QString::fromLatin1(nome));
    if (!controle)
        qFatal("no control %s", nome);
    return controle;
}

inline QLineEdit* Caixa(const QObject* janela, const char* nome) {
    return Controle<QLineEdit>(janela, nome);
}

// Clicks into a box (which selects its whole text) and types over it; an
// empty text erases it.
inline void Digita(QLineEdit* caixa, const QString& texto) {
    QTest::mouseClick(caixa, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), caixa);
    QCOMPARE(caixa->selectedText(), caixa->text());
    if (texto.isEmpty())
        QTest::keyClick(caixa, Qt::Key_Backspace);
    for (const QChar letra : texto) {
        if (letra.unicode() < 128)
            QTest::keyClick(caixa, letra.toLatin1());
        else // a letter of the keyboard layout ("ã"): a key event that carries it
            QTest::sendKeyEvent(QTest::Click, caixa, Qt::Key_unknown, QString(letra),
                                Qt::NoModifier);
    }
}

// Digita, then Enter.
inline void DigitaEnter(QLineEdit* caixa, const QString& texto) {
    Digita(caixa, texto);
    QTest::keyClick(caixa, Qt::Key_Return);
}

// Replaces a box's whole text from the keyboard, as the user does with
// Ctrl+A, then Enter.
inline void Substitui(QLineEdit* caixa, const QString& texto) {
    caixa->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(caixa, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(caixa, texto);
    QCOMPARE(caixa->text(), texto);
    QTest::keyClick(caixa, Qt::Key_Return);
}

// The item of the menu bar's menu, both named as shown without their "&";
// null when there is none.
inline QAction* Acao(const QMainWindow& janela, const QString& menu, const QString& item) {
    for (QAction* topo : janela.menuBar()->actions())
        if (Visivel(topo->text()) == menu)
            for (QAction* acao : topo->menu()->actions())
                if (Visivel(acao->text()) == item)
                    return acao;
    return nullptr;
}

// Shown and active, as after a click on the button that opens it.
inline void MostraAtiva(QWidget& janela) {
    janela.show();
    janela.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&janela));
}

// Files the tests write and read back; a file that cannot be written ends
// the test program, one that cannot be read reads as "(sem arquivo)".
inline void Grava(const QString& nome, const QByteArray& bytes) {
    QFile arquivo(nome);
    if (!arquivo.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(nome));
    arquivo.write(bytes);
}

inline QByteArray Le(const QString& nome) {
    QFile arquivo(nome);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray("(sem arquivo)");
}

} // namespace teste
