/*
 * Plays a stored wave by index through the Environment, ignoring out-of-range indices and empty
 * entries.
 */
#include "platform/WaveList.h"

#include "platform/Environment.h"

void WaveList::play(int index)
{
    if (index < 0 || index >= count() || m_items.at(index).isEmpty()) return;
    m_env.playWave(m_items.at(index));
}
