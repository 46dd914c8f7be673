#pragma once
// The character map beside a question edit dialog.

#include <QWidget>

// Owned by the edit dialog that creates it and released with it.
class TfrmCharMap : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmCharMap(QWidget *owner);
    // Shows the map beside its dialog (not modal).
    void ShowMap();
};
