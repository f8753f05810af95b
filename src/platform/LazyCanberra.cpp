// libcanberra, opened on the first sound instead of at program start (core/LazyLibrary.h): most
// runs play none, and a missing library or sound server only means silence.
// The variadic ca_context_play and ca_context_change_props are not forwarded; the sound backend
// uses their proplist forms.
#include "core/LazyLibrary.h"

#include <canberra.h>

namespace quarlo {

namespace {
constexpr const char *canberra = "libcanberra.so.0";
}

// clang-format off
QUARLO_LAZY_FORWARD(canberra, int, ca_context_create, (ca_context **c), (c), CA_ERROR_NOTAVAILABLE)
QUARLO_LAZY_FORWARD(canberra, int, ca_context_destroy, (ca_context *c), (c), CA_ERROR_NOTAVAILABLE)
QUARLO_LAZY_FORWARD(canberra, int, ca_context_set_driver, (ca_context *c, const char *driver), (c, driver),
                    CA_ERROR_NOTAVAILABLE)
QUARLO_LAZY_FORWARD(canberra, int, ca_context_open, (ca_context *c), (c), CA_ERROR_NOTAVAILABLE)
QUARLO_LAZY_FORWARD(canberra, int, ca_context_cancel, (ca_context *c, uint32_t id), (c, id), CA_ERROR_NOTAVAILABLE)
QUARLO_LAZY_FORWARD(canberra, int, ca_context_change_props_full, (ca_context *c, ca_proplist *p), (c, p),
                    CA_ERROR_NOTAVAILABLE)
QUARLO_LAZY_FORWARD(canberra, int, ca_context_play_full,
                    (ca_context *c, uint32_t id, ca_proplist *p, ca_finish_callback_t cb, void *userdata),
                    (c, id, p, cb, userdata), CA_ERROR_NOTAVAILABLE)
QUARLO_LAZY_FORWARD(canberra, int, ca_proplist_create, (ca_proplist **p), (p), CA_ERROR_NOTAVAILABLE)
QUARLO_LAZY_FORWARD(canberra, int, ca_proplist_destroy, (ca_proplist *p), (p), CA_ERROR_NOTAVAILABLE)
QUARLO_LAZY_FORWARD(canberra, int, ca_proplist_sets, (ca_proplist *p, const char *key, const char *value),
                    (p, key, value), CA_ERROR_NOTAVAILABLE)
// clang-format on

} // namespace quarlo
