// A request and its response as the service sees them, free of any HTTP library.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tillora::server {

using Fields = std::map<std::string, std::string>;

struct Request {
  std::string method;
  std::string url;   // With scheme, host and query, as the client asked for it.
  std::string path;  // Decoded.
  Fields headers;
  Fields query;
  Fields form;
  std::string body;

  // Found whatever the case of its name; empty when absent.
  std::string header(std::string_view name) const;
  // The form's field of that name, else the query's, else nothing.
  const std::string* field(const std::string& name) const;
};

struct Response {
  int status = 200;
  std::string contentType = "application/json";
  std::string body;
  // The connection is cut before the body.
  bool dropped = false;
  // What the journal shows in place of a body that is no text, as JSON.
  std::string journal;
  // Why the service itself is at a loss: it does not know the request, or failed on it. Never sent.
  std::string trouble;
};

// Splits "a=1&b=2" (or, with the separator ';', a cookie) and undoes the percent-encoding.
Fields parseFields(std::string_view text, char separator = '&');

}  // namespace tillora::server
