/*
 * Passes a non-empty image at a valid position to the environment's player.
 */
#include "platform/system/WaveList.h"

#include "platform/system/Environment.h"

void WaveList::play(int index)
{
    if (index < 0 || index >= count() || m_items.at(index).isEmpty()) return;
    m_env.playWave(m_items.at(index));
}
