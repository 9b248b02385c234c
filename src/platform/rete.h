#pragma once
// The connection test and the download of one small text file. Both have a short
// time-out, so that a machine without network loses at most a few seconds.

#include <QByteArray>
#include <QString>
#include <optional>

namespace velk {

// Whether the host of `url` answers on its port within `timeoutMs` (the original asked
// the system for its connection state; reaching the host is what matters here).
// An empty or invalid address is not on line.
bool IsOnline(const QString& url, int timeoutMs = 1500);

// The body of an HTTP GET of `url`; empty optional on any failure (no answer within
// `timeoutMs`, an HTTP error status, a bad address).
std::optional<QByteArray> scaricaTesto(const QString& url, int timeoutMs = 3000);

}  // namespace velk
