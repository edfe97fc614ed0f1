<%@ page contentType="text/html" %>
<p>no images here</p>
