/*
 * Defines Impl before the destructor, where unique_ptr needs the complete type to delete it.
 */
#include "platform/SoundOutput.h"

struct SoundOutput::Impl { };

SoundOutput::SoundOutput() = default;
SoundOutput::~SoundOutput() = default;
void SoundOutput::play(const QByteArray&) { }
