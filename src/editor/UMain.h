#pragma once
// The editor's frame: a multiple-document window of question files.

#include <QMainWindow>

inline const QString kEditorCaption = QStringLiteral("ZORBEL Editor 1.5");

class TfrmMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit TfrmMain(QWidget *parent = nullptr);
};
