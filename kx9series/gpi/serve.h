// DIAdem passes the record of a command as a bare pointer, which may be null.
#pragma once

namespace kx9::driver {

// Hands a handler the record that it takes.
template <typename Record>
void Serve(void (*handler)(Record&), void* data) {
  if (data != nullptr) handler(*static_cast<Record*>(data));
}

}  // namespace kx9::driver
