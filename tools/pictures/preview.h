// Mock-ups for checking the pictures by eye; see preview.cpp.
#pragma once

#include <QImage>
#include <QString>

#include <map>

void writeMockups(const std::map<QString, QImage> &images, const QString &dir);
