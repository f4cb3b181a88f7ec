/*
 * Takes the inner markup out of an SVG file and draws such markup on a canvas of a chosen size.
 * The sprite's own root element is dropped, so its size and view box no longer apply; Rasterise
 * wraps the groups in a new root where one unit is one pixel.
 */
#include "SvgArt.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

SvgArt::SvgArt(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string svg = text.str();
  size_t open = svg.find("<svg");
  // A missing root passes npos on, so the check below catches it as well.
  size_t start = open == std::string::npos ? open : svg.find('>', open);
  size_t end = svg.rfind("</svg>");
  if (!in || start == std::string::npos || end == std::string::npos || end < start) {
    std::fprintf(stderr, "logogif: %s: not an SVG sprite\n", file.c_str());
    std::exit(1);
  }
  body_ = svg.substr(start + 1, end - start - 1);
}

Picture SvgArt::Rasterise(const std::string& groups, int width, int height) {
  std::string w = std::to_string(width), h = std::to_string(height);
  std::string doc =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " +
      h + "\">" + groups + "</svg>";
  // The stream reads straight from `doc`, which must outlive it.
  SDL_RWops* rw = SDL_RWFromConstMem(doc.data(), static_cast<int>(doc.size()));
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, width, height);
  // The SVG loader leaves the stream open, so it is closed here, before the error check.
  SDL_RWclose(rw);
  if (!s) {
    std::fprintf(stderr, "logogif: SVG frame: %s\n", IMG_GetError());
    std::exit(1);
  }
  Picture p = Picture::FromSurface(s);
  SDL_FreeSurface(s);
  return p;
}
