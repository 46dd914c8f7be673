/*
 * Runs a nested event loop until a single-shot precise timer quits it, excluding user input
 * meanwhile.
 */
#include "UWait.h"

#include <QEventLoop>
#include <QTimer>

void WaitWithoutInput(int ms)
{
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(ms);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}
