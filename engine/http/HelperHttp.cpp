/*
 * Turns each request into its wire form and submits it to the helper process.
 */
#include "engine/http/HelperHttp.h"

#include <algorithm>

#include "engine/http/HelperProcess.h"

namespace engine {

void HelperHttp::start(std::shared_ptr<HttpExchange> exchange) {
    helper().submit(exchange, wireRequest(exchange->request, options_, baseAddress()));
}

}  // namespace engine
