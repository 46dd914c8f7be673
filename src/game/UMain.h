#pragma once
// The game's main window: the board and the game state it owns.

#include <QMainWindow>

inline const QString kGameCaption = QStringLiteral("ZORBEL 1.5");

class TfrmMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit TfrmMain(QWidget *parent = nullptr);
};
