<%@ taglib uri="http://example.com/tags/shop" prefix="s" %>
<s:cart id="main" />
