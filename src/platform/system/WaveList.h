#pragma once
// The component pack's wave list: stored RIFF WAVE images played from memory by position.
#include <QByteArray>
#include <QList>

class Environment;

class WaveList {
public:
    explicit WaveList(Environment& env)
        : m_env(env)
    {
    }
    void add(const QByteArray& image) { m_items.append(image); }
    int count() const { return int(m_items.size()); }
    const QByteArray& item(int index) const { return m_items.at(index); }
    // Asynchronous; a position outside the list plays nothing.
    void play(int index);

private:
    Environment& m_env;
    QList<QByteArray> m_items;
};
